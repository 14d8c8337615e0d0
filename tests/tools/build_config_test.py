"""tools/build-config, run on small folders of its own."""

import sqlite3
import subprocess
import sys
import tempfile
import unittest
from contextlib import closing
from pathlib import Path

TOOL = Path(__file__).parents[2] / "tools" / "build-config"


class BuildConfigTest(unittest.TestCase):
    def build(self, files):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            (self.folder / name).parent.mkdir(exist_ok=True)
            (self.folder / name).write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, TOOL, self.folder, self.folder], capture_output=True, text=True).stderr

    def query(self, statement):
        with closing(sqlite3.connect(self.folder / "data.db")) as database:
            return database.execute(statement).fetchall()

    def test_formulas_loops_and_other_tables(self):
        self.assertEqual(self.build({
            "config/a.txt": "id | cost | gift:text\ndefault cost = nice(kind.base * level)\n"
                            'for kind in rows("b"); level in 1..2\nkind.id * 10 + level\n  | gift = 1^$((cost))\\|2\n',
            "config/b.txt": "id | base | _hidden\n3 | _hidden + 1 | 776\n"}), "")
        self.assertEqual(self.query("select * from a"), [(31, 780, "1^780|2"), (32, 1600, "1^1600|2")])
        self.assertEqual(self.query("select * from b"), [(3, 777)])

    def test_a_pinned_text_wins_and_a_table_keeps_its_own_english(self):
        self.build({"texts/a.txt": "甲 | First\n乙 | Loose\n", "texts/b.txt": "甲 | First\n7 | 乙 | Pinned\n",
                    "config/t.txt": "id | name_lan\n1 | 甲 ~ Own\n"})
        self.assertEqual(self.query("select l1, l0, l4, id = 7 from cfg_lan join cfg_lang using (id) order by id"),
                         [("乙", "Pinned", "Pinned", 1), ("甲", "First", "First", 0)])
        self.assertEqual(self.query("select l0 from t join cfg_lang on cfg_lang.id = name_lan"), [("Own",)])

    def test_the_games_own_words_are_used_by_texts_and_no_texts_themselves(self):
        texts = "设置工程师后 | Once one is appointed\n工程 | Works\n"
        self.assertEqual(self.build({"texts/a.txt": texts, "texts/words.txt": "# Words.\n工程师 | the officer\n"}), "")
        self.assertEqual(self.query("select word from text_words"), [("工程师",)])
        self.assertEqual(self.query("select count(*) from cfg_lan where source like '工程师%'"), [(0,)])
        for words, message in [
            ("工程 | works", "a text of its own"),
            ("程师后设 | nothing", "no text uses"),
            ("工程师 | the officer\n工程师 | again", "already a word"),
            ("工 | one", "two to eight ideographs"),
            ("设置A | mixed", "two to eight ideographs"),
            ("工程师", "expected"),
        ]:
            with self.subTest(message):
                error = self.build({"texts/a.txt": texts, "texts/words.txt": "\n\n" + words})
                self.assertRegex(error, f"words.txt:{2 + words.count(chr(10)) + 1}: error: .*{message}")

    def test_the_version_follows_the_content_alone(self):
        def version(table):
            self.build({"config/t.txt": table})
            return int((self.folder / "data.version").read_text())

        self.assertEqual(version("id\n1\n"), version("# note\nid\n0 + 1\n"))
        self.assertNotEqual(version("id\n1\n"), version("id\n2\n"))

    def test_errors_name_the_file_and_line(self):
        for name, text, message in [
            ("config/t.txt", "id\n1\n1", "a second row with the key 1"),
            ("config/t.txt", "id | n\n\n1 | 1 / 2", "no whole number"),
            ("config/t.txt", "id | n\n\n1 | nope", "NameError"),
            ("config/t.txt", "id | n\n\n1 | n + 1", "depends on itself"),
            ("config/t.txt", "id\n\n1 | 2", "more than 1 cells"),
            ("config/t.txt", "id | name_lan\n\n1 | 甲", "needs both"),
            ("config/t.txt", 'id | name_lan\n\n1 | $（"金铁"[0]）锤 ~ Hammer', "full-width"),
            ("texts/t.txt", "\n\n甲{0} | A {1}", "different placeholders"),
            ("texts/t.txt", "甲 | A\n\n甲 | B", "already reads"),
            ("texts/t.txt", "7 | 甲 | A\n\n7 | 乙 | B", "already pinned"),
        ]:
            with self.subTest(message):
                self.assertRegex(self.build({name: text}), f"{name}:3: error: .*{message}")


if __name__ == "__main__":
    unittest.main()
