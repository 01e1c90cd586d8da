/*
 * Words the error for unreadable colour text, cutting long input between whole visible characters.
 */
#include "DODivadTokens/PelyxColorError.h"

#include "Platform/Foundation/Unicode.h"

std::string PelyxColorError::description() const {
    return "Invalid colour \"" + fnd::graphemePrefix(invalidHex, 32) + "\": expected #RGB, #RRGGBB or #RRGGBBAA.";
}
