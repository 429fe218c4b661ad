/*
 * Defines the tree of records that an export sends. A request body holds resource metrics, these
 * hold a resource and its scopes, a scope holds metrics, and a metric holds a sum, gauge or
 * histogram with its data points. A Fields tuple pairs JSON names with members for the generic
 * mapping. Metric has a converter instead, because the name of its last JSON member depends on its
 * kind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/JsonMapping.h"

// The records of OpenTelemetry's metrics JSON. Times are nanoseconds since the start of 1970.
namespace Corvana::Platform::Serialization {

// The numbers are those of OpenTelemetry's protocol, so they must not be changed.
enum class AggregationTemporality { Unspecified = 0, Delta = 1, Cumulative = 2 };

// An object around the text, because the format states the type of an attribute's value in its
// key, here "stringValue".
struct Value {
  std::string StringValue;

  static constexpr auto Fields = std::tuple{Base::Key{"stringValue", &Value::StringValue}};
};

struct Attribute {
  std::string Key;
  // The type needs its namespace in front, because the member takes the same name within this
  // struct.
  Serialization::Value Value;

  static constexpr auto Fields = std::tuple{Base::Key{"key", &Attribute::Key}, Base::Key{"value", &Attribute::Value}};
};

struct NumberDataPoint {
  /// An integer, despite its name.
  std::int32_t AsDouble = 0;
  std::vector<Attribute> Attributes;
  std::int64_t StartTimeUnixNano = 0;
  std::int64_t TimeUnixNano = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"asDouble", &NumberDataPoint::AsDouble},
                                            Base::Key{"attributes", &NumberDataPoint::Attributes},
                                            Base::Key{"startTimeUnixNano", &NumberDataPoint::StartTimeUnixNano},
                                            Base::Key{"timeUnixNano", &NumberDataPoint::TimeUnixNano}};
};

// Summarizes the observed values instead of keeping them. Observe raises Count and one bucket
// together, so the buckets add up to Count.
struct HistogramDataPoint {
  std::int32_t Flags = 1;
  std::vector<Attribute> Attributes;
  std::int64_t StartTimeUnixNano = 0;
  std::int64_t TimeUnixNano = 0;
  double Sum = 0;
  std::uint32_t Count = 0;
  // The zeros of Min and Max mean nothing while Count is 0; the first value replaces both.
  double Min = 0;
  double Max = 0;
  // Ascending, and copied from the instrument at the first value. Bounds 10 and 20 make three
  // buckets: up to 10, above 10 up to 20, and above 20.
  std::vector<double> ExplicitBounds;
  /// One more than there are bounds. A bucket counts the values above the bound before it, up to its own.
  std::vector<std::uint32_t> BucketCounts;

  using Self = HistogramDataPoint;
  static constexpr auto Fields = std::tuple{Base::Key{"flags", &Self::Flags},
                                            Base::Key{"attributes", &Self::Attributes},
                                            Base::Key{"startTimeUnixNano", &Self::StartTimeUnixNano},
                                            Base::Key{"timeUnixNano", &Self::TimeUnixNano},
                                            Base::Key{"sum", &Self::Sum},
                                            Base::Key{"count", &Self::Count},
                                            Base::Key{"min", &Self::Min},
                                            Base::Key{"max", &Self::Max},
                                            Base::Key{"explicitBounds", &Self::ExplicitBounds},
                                            Base::Key{"bucketCounts", &Self::BucketCounts}};
};

/// What was recorded since the last export.
template <class DataPoint>
struct Aggregation {
  Serialization::AggregationTemporality AggregationTemporality = AggregationTemporality::Unspecified;
  std::vector<DataPoint> DataPoints;

  static constexpr auto Fields = std::tuple{Base::Key{"aggregationTemporality", &Aggregation::AggregationTemporality},
                                            Base::Key{"dataPoints", &Aggregation::DataPoints}};
};

struct Sum : Aggregation<NumberDataPoint> {
  static constexpr std::string_view KindName = "sum";

  bool IsMonotonic = true;

  // This hides the Fields of the base, so those must be joined in, or the points would be missing
  // from the JSON.
  static constexpr auto Fields =
      std::tuple_cat(Aggregation::Fields, std::tuple{Base::Key{"isMonotonic", &Sum::IsMonotonic}});
};

// Uses the Fields of the base unchanged, so its JSON carries a temporality too.
struct Gauge : Aggregation<NumberDataPoint> {
  static constexpr std::string_view KindName = "gauge";
};

struct Histogram : Aggregation<HistogramDataPoint> {
  static constexpr std::string_view KindName = "histogram";
};

using IMetricType = std::variant<Sum, Gauge, Histogram>;

struct Metric {
  std::string Description;
  std::string Name;
  std::string Unit;
  // A kind added to the variant needs a KindName and a form that Base::WriteJson accepts, because
  // the converter visits whichever kind is active.
  IMetricType MetricType;
};

using IMetric = const Metric;

/// Writes a metric with its points under the name of their kind. Metrics are never read.
struct MetricConverter {
  static void Write(const Base::JsonWriter& writer, IMetric& metric);
};

struct ScopeMetric {
  std::vector<Metric> Metrics;

  static constexpr auto Fields = std::tuple{Base::Key{"metrics", &ScopeMetric::Metrics}};
};

struct Resource {
  std::vector<Attribute> Attributes;
  std::int32_t DroppedAttributesCount = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"attributes", &Resource::Attributes},
                                            Base::Key{"droppedAttributesCount", &Resource::DroppedAttributesCount}};
};

struct ResourceMetric {
  Serialization::Resource Resource;
  std::vector<ScopeMetric> ScopeMetrics;

  static constexpr auto Fields = std::tuple{Base::Key{"resource", &ResourceMetric::Resource},
                                            Base::Key{"scopeMetrics", &ResourceMetric::ScopeMetrics}};
};

// The root of the JSON. Flush fills it with one resource metric that has one scope.
struct TelemetryServiceRequestBody {
  std::vector<ResourceMetric> ResourceMetrics;

  static constexpr auto Fields =
      std::tuple{Base::Key{"resourceMetrics", &TelemetryServiceRequestBody::ResourceMetrics}};
};

}  // namespace Corvana::Platform::Serialization

// Makes the generic JSON code use MetricConverter for a Metric. It must be declared before
// anything instantiates the codec for that type, so it stands in the same header.
template <>
struct Base::JsonCodec<Corvana::Platform::Serialization::Metric> : Corvana::Platform::Serialization::MetricConverter {};
