#!/usr/bin/env python3
"""Reads the profile that a real run saves with Python's own Base64 and XML modules, checks its form against the
stored example profile, loads a plain XML profile written by hand, and plays the example itself.

Usage: profile_form_test.py DRIVER EXAMPLE_PROFILE
"""

import base64
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.dom import minidom

DECLARATION = '<?xml version="1.0" encoding="utf-16"?>'
SCHEMA_NAMESPACES = {
    "xmlns:xsi": "http://www.w3.org/2001/XMLSchema-instance",
    "xmlns:xsd": "http://www.w3.org/2001/XMLSchema",
}
SEGMENT_KINDS = {
    "TrucksSegmentPersistentState",
    "HarborSegmentPersistentState",
    "TrainsSegmentPersistentState",
    "LogisticsCentrePersistentState",
    "TeaserSegmentPersistentState",
}

driver, example = sys.argv[1], Path(sys.argv[2])
LATER = "2026-03-04T06:06:07Z"


def play(data: Path, script: str, now: str = "2026-03-04T05:06:07Z") -> dict:
    """Runs the game in DATA, with the clock at NOW, and answers its last status."""
    run = subprocess.run([driver, "--data-dir", str(data), "--now", now, "-"],
                         input=script + "status\n", capture_output=True, text=True, timeout=600, check=False)
    if run.returncode != 0:
        raise AssertionError(f"the driver failed:\n{run.stderr[-3000:]}")
    return json.loads(run.stdout.splitlines()[-1])


def elements(node):
    return [child for child in node.childNodes if child.nodeType == child.ELEMENT_NODE]


def read_as_another_tool(node):
    """What a program that knows the saved classes reads from an element: the text of a value, which is empty for an
    empty element, or the members, each with its name, in the order in which they come."""
    members = elements(node)
    if not members:
        return "".join(child.data for child in node.childNodes if child.nodeType == child.TEXT_NODE)
    return [(member.tagName, member.getAttribute("xsi:type"), read_as_another_tool(member)) for member in members]


def member(node, name: str):
    found = [child for child in elements(node) if child.tagName == name]
    if len(found) != 1:
        raise AssertionError(f"{node.tagName} holds {len(found)} of {name}")
    return found[0]


def in_example_order(saved, reference, path: str):
    """Checks that the members of SAVED come in the order that REFERENCE has them, level by level. An empty list in
    REFERENCE says nothing of its items."""
    order = [child.tagName for child in elements(reference)]
    names = [child.tagName for child in elements(saved)]
    positions = [order.index(name) if name in order else -1 for name in names]
    if -1 in positions and order:
        raise AssertionError(f"{path}: {names[positions.index(-1)]} is not in the example")
    if order and positions != sorted(positions):
        raise AssertionError(f"{path}: members come as {names}, the example has {order}")
    for child in elements(saved):
        same = [item for item in elements(reference) if item.tagName == child.tagName]
        kind = child.getAttribute("xsi:type")
        typed = [item for item in same if item.getAttribute("xsi:type") == kind]
        if typed:
            in_example_order(child, typed[0], f"{path}/{child.tagName}")


class SavedProfile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        data = Path(cls.folder.name)
        play(data, "boot\nautoplay 30\n")
        cls.first = (data / "Profile/PlayerProfile.qvx").read_bytes()
        # An hour later, as a player comes back: the start after plays the later of the two saves.
        cls.status = play(data, "boot\nwait 3\n", LATER)
        cls.primary = (data / "Profile/PlayerProfile.qvx").read_bytes()
        cls.backup = (data / "Profile/PlayerProfile.qvx.backup").read_bytes()
        cls.data = data

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_file_is_standard_base64_of_one_line_of_xml(self):
        self.assertRegex(self.primary, rb"\A(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?\Z")
        text = base64.b64decode(self.primary, validate=True).decode("utf-8")
        self.assertTrue(text.startswith(DECLARATION + "<GameState "), text[:120])
        self.assertNotIn("\n", text)

        root = minidom.parseString(text).documentElement
        self.assertEqual(root.tagName, "GameState")
        self.assertEqual(dict(root.attributes.items()), SCHEMA_NAMESPACES)
        kinds = [state.getAttribute("xsi:type") for state in root.getElementsByTagName("SegmentPersistentState")]
        self.assertTrue(kinds)
        self.assertLessEqual(set(kinds), SEGMENT_KINDS)
        self.assertEqual(root.getElementsByTagName("GDPRState")[0].firstChild.data, "Accepted")

    def test_members_come_in_the_order_of_the_example(self):
        # The declaration names UTF-16 over UTF-8 bytes, so both are read as text, as the game reads them.
        saved = minidom.parseString(base64.b64decode(self.primary).decode("utf-8")).documentElement
        reference = minidom.parseString(example.read_text(encoding="utf-8")).documentElement
        in_example_order(saved, reference, "GameState")

    def test_the_save_before_the_last_is_the_backup(self):
        self.assertNotEqual(self.primary, self.first)
        decoded = base64.b64decode(self.backup, validate=True).decode("utf-8")
        self.assertTrue(decoded.startswith(DECLARATION))

    def test_a_plain_profile_written_by_hand_is_played(self):
        text = base64.b64decode(self.primary).decode("utf-8")
        balances = '<CurrenciesList><Currency><_code>HC</_code><Code>HC</Code><Value>4321</Value></Currency>' \
                   '</CurrenciesList>'
        edited, replaced = re.subn(r"<CurrenciesList>.*?</CurrenciesList>|<CurrenciesList />", balances, text)
        self.assertEqual(replaced, 1)
        edited = edited.replace("><", ">\n  <")
        (self.data / "Profile/PlayerProfile.qvx").write_text(edited, encoding="utf-8")
        status = play(self.data, "boot\nwait 1\n", LATER)
        self.assertEqual(status["balances"]["HC"], 4321)
        self.assertEqual(status["errors"], 0)
        self.assertEqual(status["segments_unlocked"], self.status["segments_unlocked"])


class EveryKindOfElement(unittest.TestCase):
    """The example holds every kind of saved element, empty texts and lists among them. The game plays it and saves
    what it does not change as it was, and leaves out a control character, which XML cannot hold."""

    def test_the_save_of_the_example_reads_as_it_was(self):
        reference = minidom.parseString(example.read_text(encoding="utf-8")).documentElement
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder)
            (data / "Profile").mkdir()
            plain = example.read_text(encoding="utf-8").replace("<string>Fish ", "<string>&#1;Fish &#x1B;")
            (data / "Profile/PlayerProfile.qvx").write_text(plain, encoding="utf-8")
            status = play(data, "boot\nwait 1\n")
            saved = minidom.parseString(
                base64.b64decode((data / "Profile/PlayerProfile.qvx").read_bytes()).decode("utf-8")).documentElement

        self.assertEqual(status["exceptions"], 0)
        for name in ("GDPRState", "UserSettingsState", "TutorialPersistentState", "ReputationRewardsPersistentState",
                     "DroneInventoryState", "ObjectiveSystemState"):
            self.assertEqual(read_as_another_tool(member(saved, name)), read_as_another_tool(member(reference, name)),
                             name)

        def train_driver(root):
            trains = [segment for segment in root.getElementsByTagName("SegmentPersistentState")
                      if segment.getAttribute("xsi:type") == "TrainsSegmentPersistentState"]
            return read_as_another_tool(trains[0].getElementsByTagName("DriverState")[0])

        self.assertEqual(train_driver(saved), [("DriverNameKey", "", "")])
        self.assertEqual(train_driver(saved), train_driver(reference))
        rewards = member(saved, "ReputationRewardsPersistentState")
        self.assertEqual(read_as_another_tool(member(rewards, "UncollectedRewardsId")), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
