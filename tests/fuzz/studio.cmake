# Fuzz harnesses of the studio core: the two readers of files the studio keeps.
pelyx_fuzzer(playground_decoder DEPENDS PelyxStudioCore)
pelyx_fuzzer(theme_library_reader DEPENDS PelyxStudioCore)
