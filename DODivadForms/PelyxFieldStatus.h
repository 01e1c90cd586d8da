#pragma once

// The visual state of a field: its ring, status symbol and message colour.
enum class PelyxFieldStatus { normal, error, success };
