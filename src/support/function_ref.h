// A borrowed callable, for callbacks that do not outlive the call.
#pragma once

#include <type_traits>
#include <utility>

namespace yelt {

template <class Signature>
class FunctionRef;

template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    // The callable is called as const, so a mutable lambda is turned away here.
    template <class Callable, class = std::enable_if_t<std::is_invocable_v<const Callable&, Arguments...>>>
    FunctionRef(const Callable& callable)
        : callable(&callable), invoke([](const void* erased, Arguments... arguments) -> Result {
              // This lambda captures nothing, which lets it become a plain function pointer; it
              // alone still knows the type behind the erased pointer.
              return (*static_cast<const Callable*>(erased))(std::forward<Arguments>(arguments)...);
          }) {}

    Result operator()(Arguments... arguments) const { return invoke(callable, std::forward<Arguments>(arguments)...); }

private:
    // Not owned: a FunctionRef kept beyond the statement that passed a temporary lambda would
    // dangle.
    const void* callable;
    Result (*invoke)(const void*, Arguments...);
};

}  // namespace yelt
