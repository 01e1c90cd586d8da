#pragma once

// The containers of the view layer: lists with sections, selection, moves, deletion and swipe
// actions; grouped forms; grids; tables with sorting and selection; content-unavailable
// views. Part of the `ui` target; built on the core and the controls.

#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Grid.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Containers/Table.h"
