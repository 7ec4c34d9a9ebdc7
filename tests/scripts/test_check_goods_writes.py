"""The goods-writes check on small planted trees: it fails on a write of a goods key outside the
goods model, in each form a write takes, and lets reads, the model itself and the tests be."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-goods-writes.py")


def check(files):
    """Runs the checker over a tree holding `files` (path -> text): its exit code and output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class PlantedWrites(unittest.TestCase):
    def test_each_form_of_a_write_fails_and_names_its_line(self):
        planted = {
            "a key constant": "void f() {\n    common::setDefaultInt(common::key::kGold, 5);\n}\n",
            "a helper that adds": "void f() { addTo(common::key::kJokerProp, 1); }\n",
            "a key held for later": "const common::IntKey* k = &common::key::kUnlimit;\n",
            "a pattern key": "void f(int k) { setDefaultInt(key::kBoosterNum.at(k), 2); }\n",
            "the store itself": 'void f(Store& s) { s.setInt("lastHeartTime", 0); }\n',
            "a made name": 'void f(int n) { setDefaultInt("game_bought_item_" + std::to_string(n), 1); }\n',
            "the model's own list": "void f() { set(goods::keys::kChestStars.name, 3); }\n",
        }
        for what, text in planted.items():
            with self.subTest(what):
                code, output = check({"shop/planted.cpp": text})
                self.assertEqual(code, 1)
                self.assertIn("shop/planted.cpp:", output)

    def test_reads_the_model_and_the_tests_pass(self):
        code, output = check({
            "map/reads.cpp": "int f() { return common::getDefaultInt(common::key::kGold) + "
                             "getDefaultInt(key::kBoosterNum.at(1)); }\n"
                             'int g(Store& s) { return s.getInt("gold", 0); }\n'
                             'void h() { setDefaultInt("goldfish", 1); }\n',
            "goods/goods.cpp": 'void f(Storage& s) { s.writeInt("gold", 1); }\n',
            "common/goods_store.cpp": "void f() { setDefaultInt(key, value); }\n",
            "tests/map/setup.cpp": "void f() { common::setDefaultInt(common::key::kGold, 100); }\n",
        })
        self.assertEqual(code, 0, output)
        self.assertEqual(output, "")


if __name__ == "__main__":
    unittest.main()
