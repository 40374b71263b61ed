#!/usr/bin/python3
"""A custom rule as a person makes one: the Settings open from the tray menu, the Custom Rules pane
is chosen in the sidebar, "Add Rule" in "Also black out" adds a rule, and an example of a made-up
customer number is put into its field through the accessibility registry. A second rule, a regular
expression, is typed key by key and left half-typed: it is stored as typed and, as it does not
compile, matches nothing, although "a" on the way would have covered every letter a. The next
screenshot that shows such a number has it covered in the clean image that replaces the file, while
the text beside it, and every letter a, stays as it was."""

import configparser
import json
import os
import subprocess
import unittest

import kelvane_e2e as e2e

SETTINGS = 'Kelvane Settings'
BLACK_OUT_HELP = 'Add something of your own to black out'
# The screenshot's second line: a label, then the number the rule is for, placed by render_screenshot
# in 40-point DejaVu Sans Mono (24 pixels a character) from x = 40, on the baseline y = 170.
LABEL = 'Customer: '
NUMBER = 'CUST-' + '00731942'
EXAMPLE = 'CUST-' + '00012345'
CHARACTER_WIDTH = 24
LINE_TOP, LINE_BOTTOM = 140, 178
# The third line, with letters a, on the baseline y = 260.
STATUS = 'status: active'
STATUS_TOP, STATUS_BOTTOM = 230, 268
# Half-typed: the upper bound is below the lower one.
HALF_TYPED = 'a{2,1}'
HALF_TYPED_PROBLEM = ("This isn't a valid regular expression: in {min,max} the max is below the min, "
                      "at character 6. This rule matches nothing until it is fixed.")

desktop = None


def setUpModule():
    global desktop
    desktop = e2e.Desktop('custom-rules')
    desktop.start()


def tearDownModule():
    desktop.stop()
    if desktop.leftovers:
        raise AssertionError('processes outlived the test: %s' % desktop.leftovers)


def stored_rules(kelvane):
    """The custom rules in the settings file: a JSON list, quoted as an INI value."""
    settings = configparser.ConfigParser(interpolation=None)
    settings.read(os.path.join(kelvane.config, 'Kelvane', 'Kelvane.conf'), encoding='utf-8')
    value = settings.get('General', 'customRules', fallback='')
    if value.startswith('"') and value.endswith('"'):
        value = value[1:-1].replace('\\"', '"').replace('\\\\', '\\')
    try:
        return json.loads(value) if value else []
    except ValueError:
        return []


def changed_pixels(first, second, box):
    """How many pixels of the box (x, y, width, height) differ by more than a little between the
    two images."""
    x, y, width, height = box
    crop = ['-crop', '%dx%d+%d+%d' % (width, height, x, y), '+repage']
    result = subprocess.run(['/usr/bin/compare', '-metric', 'AE', '-fuzz', '20%',
                             '(', first] + crop + [')', '(', second] + crop + [')', 'null:'],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30, check=False)
    # compare prints the count on stderr and exits 1 when the images differ.
    return int(float(result.stderr.decode().split()[0]))


class CustomRules(unittest.TestCase):
    def setUp(self):
        self.kelvane = e2e.Kelvane(desktop, profile=e2e.finished_setup_profile(desktop))
        self.kelvane.start()
        self.accessibility = desktop.accessibility
        self.screen = desktop.screen
        self.app = self.accessibility.application(self.kelvane.pid)

    def tearDown(self):
        self.kelvane.stop()

    def our_tray_item(self):
        def find():
            return next((item for item in desktop.watcher.registered()
                         if desktop.process_of(item['sender']) == self.kelvane.pid), None)
        return e2e.wait_for(find, 15, what='the tray item to register\n' + self.kelvane.log())

    def put_text(self, field, text):
        """Sets a field's text through the accessibility registry, as a screen reader or a
        dictation tool does."""
        editable = field.queryEditableText()
        editable.setTextContents(text)
        e2e.wait_for(lambda: self.accessibility.text(field) == text, 5,
                     what='the field to show %r' % text)

    def test_a_black_out_rule_added_in_the_settings_covers_the_number_in_the_next_screenshot(self):
        desktop.tray_menu(self.our_tray_item()).click('Settings...')
        settings = self.accessibility.frame(self.app, SETTINGS)

        rules_row = self.accessibility.find(settings, 'Custom Rules', 'list item')
        self.screen.click_center(self.accessibility.extents(rules_row))
        self.accessibility.find(settings, 'Also black out', 'label')
        buttons = self.accessibility.find_all(settings, 'Add Rule', 'push button')
        add = next(button for button in buttons if button.description == BLACK_OUT_HELP)
        self.accessibility.press(add)

        value = self.accessibility.find(settings, 'Value', 'text')
        name = self.accessibility.find(settings, 'Name', 'text')
        self.put_text(name, 'Customer numbers')
        self.put_text(value, EXAMPLE)
        rules = e2e.wait_for(lambda: [rule for rule in stored_rules(self.kelvane) if rule['value'] == EXAMPLE],
                             10, what='the rule to be stored\n' + self.kelvane.log())
        self.assertEqual(len(rules), 1)
        self.assertEqual((rules[0]['action'], rules[0]['kind'], rules[0]['name'], rules[0]['isEnabled']),
                         ('blackOut', 'example', 'Customer numbers', True))
        # The row says in words what it will cover.
        self.accessibility.find(settings, 'Blacks out values like this: “CUST-”, then 8 digits', 'label')
        self.screen.screenshot('custom-rules-pane')

        # The second rule: "Regular expression" from the kind menu, opened through its accessible
        # action, then the expression typed key by key.
        self.accessibility.press(add)
        e2e.wait_for(lambda: len(stored_rules(self.kelvane)) == 2, 10,
                     what='the second rule to be stored\n' + self.kelvane.log())
        kind = self.accessibility.find_all(settings, 'Looks like this', 'combo box')[-1]
        action = kind.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index('ShowMenu'))
        self.accessibility.find(settings, 'Regular expression', 'list item')
        self.screen.key('End')
        self.screen.key('Return')
        e2e.wait_for(lambda: stored_rules(self.kelvane)[-1]['kind'] == 'regex', 10,
                     what='the second rule to become an expression\n' + self.kelvane.log())
        expression = self.accessibility.find_all(settings, 'Value', 'text')[-1]
        for end in range(1, len(HALF_TYPED) + 1):
            self.put_text(expression, HALF_TYPED[:end])
        e2e.wait_for(lambda: stored_rules(self.kelvane)[-1]['pattern'] == HALF_TYPED, 10,
                     what='the expression to be stored as typed\n' + self.kelvane.log())
        self.accessibility.find(settings, HALF_TYPED_PROBLEM, 'label')
        self.screen.screenshot('custom-rules-half-typed')

        e2e.wait_for(self.kelvane.watches_screenshots, 30,
                     what='the application to watch %s' % self.kelvane.screenshots)
        source = os.path.join(self.kelvane.profile, 'customer.png')
        e2e.render_screenshot(source, ['$ crm show 4471', LABEL + NUMBER, STATUS])
        with open(source, 'rb') as image:
            original = image.read()
        path = e2e.drop_screenshot(self.kelvane.screenshots, 'Screenshot from 2026-05-04 11-12-13.png', source)

        def replaced():
            with open(path, 'rb') as shot:
                data = shot.read()
            return data != original and data.startswith(b'\x89PNG\r\n\x1a\n')
        e2e.wait_for(replaced, 60, what='the screenshot to be replaced by its clean copy\n' + self.kelvane.log())
        # The file is written in one go; give a partial write no chance to be read.
        e2e.wait_for(lambda: subprocess.run(['/usr/bin/identify', path], stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, 10,
                     what='the clean copy to be a whole image')

        number_box = (40 + len(LABEL) * CHARACTER_WIDTH, LINE_TOP, len(NUMBER) * CHARACTER_WIDTH,
                      LINE_BOTTOM - LINE_TOP)
        label_box = (40, LINE_TOP, (len(LABEL) - 2) * CHARACTER_WIDTH, LINE_BOTTOM - LINE_TOP)
        self.assertEqual(e2e.ink_left(source, path, number_box), '',
                         'the number is not covered\n' + self.kelvane.log())
        self.assertEqual(changed_pixels(source, path, label_box), 0, 'the label beside it was covered too')
        status_box = (40, STATUS_TOP, len(STATUS) * CHARACTER_WIDTH, STATUS_BOTTOM - STATUS_TOP)
        self.assertEqual(changed_pixels(source, path, status_box), 0,
                         'the half-typed expression covered letters of %r' % STATUS)
        self.assertTrue(os.listdir(self.kelvane.journal), 'no Journal entry keeps the original')

        log = self.kelvane.log()
        self.assertNotIn(NUMBER, log)
        self.assertEqual(self.kelvane.stop(), 0, log)


if __name__ == '__main__':
    unittest.main(verbosity=2)
