#include "Runtime/Services/Metagame/Base/Requests/MetagameTaskRequest.h"

namespace Corvana::Platform::Metagame {

void MetagameTaskRequest::Cancel() {
  cancelled = true;
  taskSource.TrySetCanceled();
}

void MetagameTaskRequest::Execute(IMetagameClient& client, RequestCompletion completion) {
  try {
    Send(
        client,
        [source = taskSource, completion](const AnswerBox& answer) {
          completion(nullptr);
          source.TrySetResult({answer, nullptr});
        },
        [source = taskSource, completion](const MetagameErrorPtr& error) {
          completion(error);
          source.TrySetResult({nullptr, error});
        });
  } catch (...) {
    taskSource.TrySetException(std::current_exception());
    throw;
  }
}

}  // namespace Corvana::Platform::Metagame
