"""The compile command scripts/check-standalone gives a header: that of the
source of its name; without one, that of a source in its folder that
includes it, not the first source of the folder (a header of the widget layer
beside a source of a library without widgets); without either, that of the
first source of its folder.  checkable() is driven over a folder of stand-in
sources and headers, each source with an entry that names it.  The line a
file that failed shows of the compiler's report: its first error, a fatal one
too, else its first warning; first_fault() is given stand-in reports."""

import importlib.machinery
import os
import sys
import tempfile
import types
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-standalone")


def load_script():
    # The script has no .py extension: its loader is named here.  No compiled
    # copy of it is left beside it.
    sys.dont_write_bytecode = True
    loader = importlib.machinery.SourceFileLoader("check_standalone", SCRIPT)
    script = types.ModuleType(loader.name)
    script.__file__ = SCRIPT
    loader.exec_module(script)
    return script


class HeaderCommand(unittest.TestCase):
    # Each file of the folder src/lists, with what it holds.  Alpha.cpp, the
    # first source of the folder, includes only Sheet.h, which Sheet.cpp also
    # includes; Zeta.cpp includes View.h, which has no source of its name.
    FILES = {
        "src/lists/Alpha.cpp": '#include "Sheet.h"\n',
        "src/lists/Sheet.cpp": '#include "Sheet.h"\n',
        "src/lists/Sheet.h": "struct Sheet {};\n",
        "src/lists/View.h": "struct View {};\n",
        "src/lists/Plain.h": "struct Plain {};\n",
        "src/lists/Zeta.cpp": '#include <vector>\n#include "View.h"\n',
        # By its path from src/, as the project's own sources include it.
        "src/panel/First.cpp": '#include "lists/Sheet.h"\n',
        "src/panel/Second.cpp": '#include "panel/Frame.h"\n',
        "src/panel/Frame.h": "struct Frame {};\n",
        # Two headers of one name: Table.cpp includes the one of src/grid by
        # its path, which is no include of the one beside it.
        "src/lists/Cell.h": "struct Cell {};\n",
        "src/lists/Table.cpp": '#include "grid/Cell.h"\n',
        "src/grid/Cell.h": "struct Cell {};\n",
    }

    def setUp(self):
        self.script = load_script()
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.script.ROOT = folder.name
        for name, text in self.FILES.items():
            path = os.path.join(folder.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        # Each built source's entry names the source.
        self.sources = {os.path.join(folder.name, name): {"source": os.path.basename(name)}
                        for name in self.FILES if name.endswith(".cpp")}

    def command_source(self, header):
        return self.script.checkable(self.sources, sorted(self.FILES))[header]["source"]

    # Alpha.cpp includes Sheet.h too, and comes first.
    def test_a_header_takes_the_command_of_the_source_of_its_name(self):
        self.assertEqual(self.command_source("src/lists/Sheet.h"), "Sheet.cpp")

    def test_a_header_without_a_source_of_its_name_takes_that_of_a_source_that_includes_it(self):
        self.assertEqual(self.command_source("src/lists/View.h"), "Zeta.cpp")

    def test_a_header_included_by_its_path_from_a_folder_above_takes_that_source(self):
        self.assertEqual(self.command_source("src/panel/Frame.h"), "Second.cpp")

    def test_a_header_nothing_includes_takes_that_of_the_first_source_of_its_folder(self):
        self.assertEqual(self.command_source("src/lists/Plain.h"), "Alpha.cpp")

    def test_a_header_is_not_included_by_an_include_of_another_of_its_name(self):
        self.assertEqual(self.command_source("src/lists/Cell.h"), "Alpha.cpp")


class FirstFault(unittest.TestCase):
    # The line a failed file shows, of the compiler's report.
    NOT_FOUND = "src/lists/Sheet.h:3:10: fatal error: grid/Cell.h: No such file or directory"
    ERROR = "src/lists/Sheet.h:2:1: error: 'Row' does not name a type"
    WARNING = "src/lists/Sheet.h:1:9: warning: unused variable 'width' [-Wunused-variable]"
    CASES = [
        ("a header not found below the lines that say where it was included",
         ["In file included from <stdin>:1:", NOT_FOUND, "compilation terminated."], NOT_FOUND),
        ("an error after a warning", [WARNING, ERROR], ERROR),
        ("the first error, before a fatal one", [ERROR, NOT_FOUND], ERROR),
        ("a warning alone", ["In file included from <stdin>:1:", WARNING], WARNING),
    ]

    def test_a_failed_file_shows_its_first_error_a_fatal_one_too_else_its_first_warning(self):
        script = load_script()
        for what, lines, shown in self.CASES:
            with self.subTest(what):
                self.assertEqual(script.first_fault("\n".join(lines) + "\n"), shown)


if __name__ == "__main__":
    unittest.main()
