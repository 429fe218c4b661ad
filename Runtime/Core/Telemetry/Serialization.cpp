/*
 * Writes one metric as a JSON object: its three texts, then the active kind of the variant under
 * its KindName, so a sum's points stand under "sum".
 */
#include "Runtime/Core/Telemetry/Serialization.h"

namespace Corvana::Platform::Serialization {

void MetricConverter::Write(const Base::JsonWriter& writer, IMetric& metric) {
  writer.BeginObject();
  writer.AddMember("description").Text(metric.Description);
  writer.AddMember("name").Text(metric.Name);
  writer.AddMember("unit").Text(metric.Unit);
  std::visit([&writer]<class Kind>(const Kind& kind) { Base::WriteJson(writer.AddMember(Kind::KindName), kind); },
             metric.MetricType);
}

}  // namespace Corvana::Platform::Serialization
