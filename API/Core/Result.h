/*
 * Carries the outcome of an operation as a return value, so that a failure can be handed on
 * without being thrown. Detail::Outcome keeps the success flag and the exception; Result<T> adds a
 * value, and Result<void> has none. IfSuccess, IfError and Match branch on the flag, and ToString
 * joins Outcome's text to what ValueText makes of the value.
 */
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Corvana::Platform {

enum class OperationResult : std::uint8_t { Success = 0, Error = 1 };

namespace Detail {

/// What both kinds of Result have in common.
class Outcome {
 public:
  /// Null on success.
  [[nodiscard]] const std::exception_ptr& Exception() const { return failure; }
  [[nodiscard]] bool IsSuccessful() const { return outcome == OperationResult::Success; }

  [[deprecated("Please use Result.Exception instead.")]] [[nodiscard]] const std::exception_ptr& exception() const {
    return failure;
  }

  template <class OnError>
  void IfError(OnError&& onError) const {
    if (!IsSuccessful()) std::forward<OnError>(onError)(failure);
  }

 protected:
  Outcome() = default;
  // The outcome is set apart from the pointer, so a null exception_ptr still makes an error.
  // ExceptionText therefore tests the pointer and not the flag.
  explicit Outcome(std::exception_ptr failure) : failure(std::move(failure)), outcome(OperationResult::Error) {}

  /// The exception's text, or "null".
  [[nodiscard]] std::string ExceptionText() const;
  /// What ToString writes before the value, if any.
  [[nodiscard]] std::string Text(bool hasValue) const;

 private:
  std::exception_ptr failure;
  OperationResult outcome = OperationResult::Success;
};

// The order of the branches matters. A type's own ToString wins, and text is tested before lists
// because a string is a range too and would otherwise print as a list of characters.
template <class T>
std::string ValueText(const T& value) {
  if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { *value; }) {
    // An empty optional or null pointer gives "null"; a full one is unwrapped and goes through the
    // same choice again.
    return value ? ValueText(*value) : "null";
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { std::begin(value) != std::end(value); }) {
    std::string text = "[";
    // The opening bracket makes the size 1, so the first element gets no separator: 1 and 2 give
    // "[1", then "[1, 2]". An empty list gives "[]".
    for (const auto& element : value) text += (text.size() > 1 ? ", " : "") + ValueText(element);
    return text + "]";
  } else if constexpr (std::is_same_v<T, bool>) {
    // Has to come before the last branch: bool counts as arithmetic, but std::to_chars rejects it.
    return value ? "True" : "False";
  } else {
    static_assert(std::is_arithmetic_v<T>, "A result's value needs a ToString, or to be a number, a text or a list.");
    // Room enough for a 64-bit integer, at most 20 characters, and for a double's shortest form,
    // at most 24. to_chars writes no terminator, so the returned pointer marks the end.
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
  }
}

}  // namespace Detail

/// The outcome of an awaitable operation: a value, or the exception that says why there is none. A default one is a
/// success.
template <class T = void>
class [[nodiscard]] Result : public Detail::Outcome {
 public:
  Result() = default;
  explicit Result(T value) : held(std::move(value)) {}
  explicit Result(std::exception_ptr failure) : Outcome(std::move(failure)) {}

  static Result Success(T value) { return Result(std::move(value)); }
  static Result Error(std::exception_ptr failure) { return Result(std::move(failure)); }
  // Copies the exception by its static type: one passed through a reference to its base loses the
  // derived part. Use the exception_ptr overload to keep it.
  static Result Error(const std::derived_from<std::exception> auto& failure) {
    return Error(std::make_exception_ptr(failure));
  }

  /// T's default on failure.
  [[nodiscard]] const T& Value() const& { return held; }
  /// A result that ends with the expression gives its value away, so that nothing can refer into it once it has gone.
  [[nodiscard]] T Value() && { return std::move(held); }
  [[deprecated("Please use Result.Value instead.")]] [[nodiscard]] const T& value() const& { return held; }
  [[deprecated("Please use Result.Value instead.")]] [[nodiscard]] T value() && { return std::move(held); }

  template <class OnSuccess>
  void IfSuccess(OnSuccess&& onSuccess) const {
    if (IsSuccessful()) std::forward<OnSuccess>(onSuccess)(held);
  }

  // Calls exactly one of the two and returns by value. Their return types need a common type, or
  // must both be void.
  template <class OnSuccess, class OnFailure>
  auto Match(OnSuccess&& onSuccess, OnFailure&& onFailure) const {
    return IsSuccessful() ? std::forward<OnSuccess>(onSuccess)(held) : std::forward<OnFailure>(onFailure)(Exception());
  }

  // A failure prints T's default as its value, for example "Value={ 0 }" for an int.
  [[nodiscard]] std::string ToString() const { return Text(/*hasValue=*/true) + Detail::ValueText(held) + " }"; }

 private:
  // Exists on failure too, so T must be default-constructible.
  T held{};
};

template <>
class [[nodiscard]] Result<void> : public Detail::Outcome {
 public:
  Result() = default;
  [[deprecated("Please use Result.Error(Exception exception) instead.")]] explicit Result(std::exception_ptr failure)
      : Outcome(std::move(failure)) {}

  static Result Success() { return {}; }
  // The in_place tag selects the private constructor, which keeps this factory off the deprecated
  // public one.
  static Result Error(std::exception_ptr failure) { return {std::in_place, std::move(failure)}; }
  static Result Error(const std::derived_from<std::exception> auto& failure) {
    return Error(std::make_exception_ptr(failure));
  }

  template <class OnSuccess>
  void IfSuccess(OnSuccess&& onSuccess) const {
    if (IsSuccessful()) std::forward<OnSuccess>(onSuccess)();
  }

  template <class OnSuccess, class OnFailure>
  auto Match(OnSuccess&& onSuccess, OnFailure&& onFailure) const {
    return IsSuccessful() ? std::forward<OnSuccess>(onSuccess)() : std::forward<OnFailure>(onFailure)(Exception());
  }

  [[nodiscard]] std::string ToString() const { return Text(/*hasValue=*/false); }

 private:
  Result(std::in_place_t, std::exception_ptr failure) : Outcome(std::move(failure)) {}
};

}  // namespace Corvana::Platform
