# Fuzz harnesses of the foundation services: every reader of text that comes from outside.
pelyx_fuzzer(json_reader DEPENDS fnd)
pelyx_fuzzer(strings_table_reader DEPENDS fnd)
pelyx_fuzzer(format_filler DEPENDS fnd)
pelyx_fuzzer(markdown_reader DEPENDS fnd)
pelyx_fuzzer(url_reader DEPENDS fnd)
