/*
 * Settles one task source with whichever comes first: answer, error, cancel or exception. The
 * TrySet calls leave a settled source as it is.
 */
#include "Runtime/Services/Metagame/Base/Requests/MetagameTaskRequest.h"

namespace Corvana::Platform::Metagame {

void MetagameTaskRequest::Cancel() {
  cancelled = true;
  taskSource.TrySetCanceled();
}

void MetagameTaskRequest::Execute(IMetagameClient& client, RequestCompletion completion) {
  try {
    // The callbacks hold the source and not the request, so an answer can settle the task without
    // it.
    Send(
        client,
        [source = taskSource, completion](const AnswerBox& answer) {
          source.TrySetResult({answer, nullptr});
          completion(nullptr);
        },
        [source = taskSource, completion](const MetagameErrorPtr& error) {
          source.TrySetResult({nullptr, error});
          completion(error);
        });
  } catch (...) {
    taskSource.TrySetException(std::current_exception());
    throw;
  }
}

}  // namespace Corvana::Platform::Metagame
