#include "Platform/UI/TypeTag.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ui {

std::string TypeTag::name() const {
    const char* mangled = info().name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string result = status == 0 && demangled ? demangled.get() : mangled;
    // Dumps read better without the namespace of the platform's own types.
    if (result.rfind("ui::", 0) == 0) result = result.substr(4);
    return result;
}

}  // namespace ui
