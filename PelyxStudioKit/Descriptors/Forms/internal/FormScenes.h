#pragma once

// The sample forms the form descriptors place their field in. Texts are looked up in the
// studio's tables; the sample fields keep what is typed into them while the scene stays shown.

#include <string>

#include "Platform/UI/View.h"

// An account profile form: the hero, then a "User name" field showing its success message and
// a "Postal code" field always showing its error.
ui::View textFieldScene(const ui::View& hero);

// A sign-in form: an "E-mail" field, the hero, then "Forgot your password?" and a "Sign in"
// button.
ui::View secureFieldScene(const ui::View& hero);

// A hotel review: a rating row, the hero framed `height` points high, then "Cancel" and
// "Send review".
ui::View textAreaScene(const ui::View& hero, double height);

// A verification screen: a shield tile, the instructions, the hero, then either the error line
// (`hasError`) or the fixed resend line.
ui::View otpScene(const ui::View& hero, bool hasError);
