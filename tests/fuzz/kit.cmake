# Fuzz harnesses of the kit foundation.
pelyx_fuzzer(theme_reader DEPENDS DODivadThemes)
