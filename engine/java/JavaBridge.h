#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Mutex.h"
#include "engine/Ambient.h"

// Calls between our code and the phone's Java classes, by class and method name. On a desktop the classes are C++
// functions that device/ registers. A call runs on the caller's thread, whichever that is.
namespace Engine {

/// A missing class or member, a value of the wrong type, or a failure on the Java side.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A failure on the Java side to reach the device's storage, which a later call may not meet.
class JavaIOException : public JavaException {
 public:
  using JavaException::JavaException;
};

/// The engine's own Java class, whose static field "currentActivity" is the context that Android calls need.
inline constexpr std::string_view JavaPlayerClass = "com.crosstown.engine.Player";

class JavaMembers;
class JavaObject;

/// std::monostate is null. Where null may come or go, use a std::optional of the type.
/// A list of optional texts is a String[] that may hold nulls.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                               std::vector<std::string>, std::vector<std::optional<std::string>>, JavaObject>;

/// A shared reference to a Java object; never null.
class JavaObject {
 public:
  /// An object whose members are C++ functions. Named after an interface, it is a proxy that the Java side can call.
  JavaObject(std::string className, JavaMembers members);

  [[nodiscard]] const std::string& ClassName() const;

  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const;

  template <class Result>
  [[nodiscard]] Result Get(std::string_view field) const;

  /// The same object.
  bool operator==(const JavaObject&) const = default;

 private:
  friend class JavaClass;

  struct Body;

  [[nodiscard]] JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) const;
  [[nodiscard]] JavaValue Read(std::string_view field) const;

  std::shared_ptr<const Body> body;
};

namespace Detail {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
JavaValue ToJava(const T& value) {
  if constexpr (IsOptional<T>) {
    return value ? ToJava(*value) : JavaValue();
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

template <class T>
T FromJava(const JavaValue& value) {
  if constexpr (std::is_same_v<T, JavaValue>) {
    return value;
  } else if constexpr (IsOptional<T>) {
    return std::holds_alternative<std::monostate>(value) ? T() : FromJava<typename T::value_type>(value);
  } else if constexpr (!std::is_void_v<T>) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaException("A value that crosses the Java bridge is null or of the wrong type.");
  }
}

}  // namespace Detail

/// The methods and fields of an object, or the static ones of a class, each written as an ordinary function:
///
///   JavaMembers().Method("getAdId", [](const JavaObject& context) { return std::string(); })
class JavaMembers {
 public:
  template <class Function>
  JavaMembers& Method(std::string name, Function function) {
    methods[std::move(name)] = Adapt(std::function(std::move(function)));
    return *this;
  }

  /// The function returns the new JavaObject.
  template <class Function>
  JavaMembers& Constructor(Function function) {
    return Method(std::string(ConstructorName), std::move(function));
  }

  JavaMembers& Field(std::string name, JavaValue value) {
    fields[std::move(name)] = std::move(value);
    return *this;
  }

 private:
  friend class JavaClass;
  friend class JavaObject;

  using Invoker = std::function<JavaValue(std::span<const JavaValue>)>;

  static constexpr std::string_view ConstructorName = "<init>";

  template <class Result, class... Args>
  static Invoker Adapt(std::function<Result(Args...)> function) {
    return [function = std::move(function)](std::span<const JavaValue> arguments) {
      if (arguments.size() != sizeof...(Args)) throw JavaException("A Java method got the wrong number of arguments.");
      const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return function(Detail::FromJava<std::remove_cvref_t<Args>>(arguments[Index])...);
      };
      if constexpr (std::is_void_v<Result>) {
        call(std::index_sequence_for<Args...>());
        return JavaValue();
      } else {
        return Detail::ToJava(call(std::index_sequence_for<Args...>()));
      }
    };
  }

  std::map<std::string, Invoker, std::less<>> methods;
  std::map<std::string, JavaValue, std::less<>> fields;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
  const std::vector<JavaValue> arguments{Detail::ToJava(args)...};
  return Detail::FromJava<Result>(Invoke(method, arguments));
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
  return Detail::FromJava<Result>(Read(field));
}

class JavaClass {
 public:
  /// Throws JavaException when no such class is registered.
  explicit JavaClass(std::string_view name);

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, const Args&... args) const {
    return statics.Call<Result>(method, args...);
  }

  /// The same, for arguments that are Java values already.
  JavaValue InvokeStatic(std::string_view method, std::span<const JavaValue> arguments) const {
    return statics.Invoke(method, arguments);
  }

  template <class Result>
  [[nodiscard]] Result GetStatic(std::string_view field) const {
    return statics.Get<Result>(field);
  }

  template <class... Args>
  [[nodiscard]] JavaObject New(const Args&... args) const {
    return statics.Call<JavaObject>(JavaMembers::ConstructorName, args...);
  }

 private:
  JavaObject statics;
};

class JavaBridge : public Ambient<JavaBridge> {
 public:
  /// Replaces a class of the same name.
  void Register(std::string_view className, JavaMembers statics);

 private:
  friend class JavaClass;

  [[nodiscard]] JavaObject Find(std::string_view className) const;

  mutable Base::Mutex mutex;
  std::map<std::string, JavaObject, std::less<>> classes GUARDED_BY(mutex);
};

/// Attaches a thread of our own to the Java virtual machine while it lives. The desktop's classes don't require it.
class JavaThreadAttachment {
 public:
  JavaThreadAttachment();
  JavaThreadAttachment(const JavaThreadAttachment&) = delete;
  JavaThreadAttachment& operator=(const JavaThreadAttachment&) = delete;
  ~JavaThreadAttachment();

  [[nodiscard]] static bool IsCurrentThreadAttached();
};

}  // namespace Engine
