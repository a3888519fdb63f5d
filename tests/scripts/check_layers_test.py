#!/usr/bin/env python3
"""The layer check on a small tree: engine/core <- engine/render, engine/core <- game/movement
<- game/cars <- game (the top). Each case copies the tree, breaks it one way and runs the check."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_layers.py")
FIXTURE = os.path.join(HERE, "layers_fixture", "src")


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="layers-")
        self.src = os.path.join(self.dir, "src")
        shutil.copytree(FIXTURE, self.src)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_check(self):
        done = subprocess.run([sys.executable, SCRIPT, self.src], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def append(self, path, text):
        with open(os.path.join(self.src, path), "a", encoding="utf-8") as f:
            f.write(text)

    def declare(self, cmake, dep):
        path = os.path.join(self.src, cmake)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(re.sub(r"DEPS ([^)]*)\)", lambda m: f"DEPS {m.group(1)} {dep})", text))

    def test_the_clean_tree_passes(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("5 areas, no cycle, every include declared", out)

    def test_an_undeclared_back_include_fails_naming_file_header_and_library(self):
        self.append("game/movement/Movement.cpp", '#include "game/cars/Car.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/movement/Movement.cpp includes game/cars/Car.h, but gb_game_movement does not list "
                      "gb_game_cars in its DEPS", out)
        self.assertIn("include cycle between areas game/cars -> game/movement -> game/cars", out)

    def test_a_declared_back_include_still_fails_as_a_cycle_of_includes_and_links(self):
        self.append("game/movement/Movement.h", '#include "game/cars/Car.h"\n')
        self.declare("game/movement/CMakeLists.txt", "gb_game_cars")
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertNotIn("does not list", out)
        self.assertIn("include cycle between areas game/cars -> game/movement -> game/cars "
                      "(game/cars/Car.h includes game/movement/Movement.h; "
                      "game/movement/Movement.h includes game/cars/Car.h)", out)
        self.assertIn("link cycle between libraries gb_game_cars -> gb_game_movement -> gb_game_cars", out)

    def test_a_longer_cycle_is_named_area_by_area(self):
        self.append("engine/core/Log.cpp", '#include "game/cars/Car.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("include cycle between areas engine/core -> game/cars -> game/movement -> engine/core", out)

    def test_an_area_reached_only_through_another_library_must_be_declared(self):
        # game/cars links game/movement, which links engine/core: still not a declaration.
        self.append("game/cars/Car.cpp", '#include "engine/core/Log.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/cars/Car.cpp includes engine/core/Log.h, but gb_game_cars does not list "
                      "gb_engine_core in its DEPS", out)
        self.assertNotIn("cycle", out)

    def test_a_lower_area_including_the_top_fails(self):
        with open(os.path.join(self.src, "game", "Game.h"), "w", encoding="utf-8") as f:
            f.write("#pragma once\n")
        self.append("game/cars/Car.cpp", '#include "game/Game.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/cars/Car.cpp includes game/Game.h, but gb_game_cars does not list gb_game", out)

    def test_a_folder_with_two_libraries_is_refused(self):
        self.append("game/cars/CMakeLists.txt", "gb_library(NAME gb_game_cars_extra\n  SOURCES Extra.cpp)\n")
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/cars/CMakeLists.txt declares 2 libraries (gb_game_cars, gb_game_cars_extra)", out)

    def test_game_code_including_a_library_the_engine_wraps_fails(self):
        self.append("game/cars/Car.cpp", "#include <fmt/format.h>\n#include <openssl/evp.h>\n")
        self.append("engine/core/Log.cpp", "#include <fmt/format.h>\n")
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("game/cars/Car.cpp includes <fmt/format.h>; game code calls the engine instead "
                      "(engine/core/Format.h)", out)
        self.assertIn("game/cars/Car.cpp includes <openssl/evp.h>; game code calls the engine instead "
                      "(engine/crypto)", out)
        self.assertNotIn("engine/core/Log.cpp", out)

    def test_includes_of_other_libraries_and_missing_files_are_not_areas(self):
        self.append("game/cars/Car.cpp", '#include <vector>\n#include "game/cars/Gone.h"\n#include "Local.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
