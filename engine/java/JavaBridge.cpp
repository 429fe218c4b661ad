/*
 * Looks up Java classes and their members by name and calls them. A class is itself an object
 * whose members are the static ones; JavaClass fetches it once, when constructed, and calls go
 * through that reference. The bridge's lock covers only the table of classes, so a running method
 * may register or find others.
 */
#include "engine/java/JavaBridge.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// A count and not a flag, so that a thread stays attached until the outermost of nested
// attachments ends.
thread_local int attachmentCount = 0;

template <class Members>
const auto& FindMember(const Members& members, std::string_view className, std::string_view name) {
  const auto found = members.find(name);
  if (found == members.end()) throw JavaException(fmt::format("The Java class {} has no member {}.", className, name));
  return found->second;
}

}  // namespace

struct JavaObject::Body {
  std::string ClassName;
  JavaMembers Members;
};

JavaObject::JavaObject(std::string className, JavaMembers members)
    : body(std::make_shared<const Body>(std::move(className), std::move(members))) {}

const std::string& JavaObject::ClassName() const { return body->ClassName; }

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> arguments) const {
  // A copy, because the method may release the last other reference to its object.
  const auto called = body;
  return FindMember(called->Members.methods, called->ClassName, method)(arguments);
}

JavaValue JavaObject::Read(std::string_view field) const {
  return FindMember(body->Members.fields, ClassName(), field);
}

JavaClass::JavaClass(std::string_view name) : statics(JavaBridge::Current().Find(name)) {}

void JavaBridge::Register(std::string_view className, JavaMembers statics) {
  const Base::MutexLock lock(mutex);
  // Whoever already holds the replaced class keeps its old members, because the shared body lives
  // on with them.
  classes.insert_or_assign(std::string(className), JavaObject(std::string(className), std::move(statics)));
}

JavaObject JavaBridge::Find(std::string_view className) const {
  const Base::MutexLock lock(mutex);
  const auto found = classes.find(className);
  if (found == classes.end()) throw JavaException(fmt::format("There is no Java class {}.", className));
  return found->second;
}

JavaThreadAttachment::JavaThreadAttachment() { ++attachmentCount; }

JavaThreadAttachment::~JavaThreadAttachment() { --attachmentCount; }

bool JavaThreadAttachment::IsCurrentThreadAttached() { return attachmentCount > 0; }

}  // namespace Engine
