#pragma once

// Which way a skip button moves the playback: back towards the start, or forward.
enum class PelyxSkipDirection { back, forward };
