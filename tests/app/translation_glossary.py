"""Every translation keeps to its language's glossary (resources/translations/glossary_<lang>.md):
where the English text names a glossary term, the translation uses the glossary's word for it, and
no translation uses a word the glossary rules out."""

import glob
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'translations')


def glossary(path):
    """The table's rows as (English, word, [words ruled out])."""
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
            if not line.startswith('|') or len(cells) != 3 or cells[0] == 'English' or set(cells[0]) <= {'-'}:
                continue
            rows.append((cells[0], cells[1], [word.strip() for word in cells[2].split(',') if word.strip()]))
    return rows


def messages(path):
    """(context, source, [translated texts]) of every message still in use that has a translation."""
    for context in ElementTree.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('vanished', 'obsolete', 'unfinished'):
                continue
            forms = [form.text or '' for form in translation.iter('numerusform')] or [translation.text or '']
            texts = [text for text in forms if text]
            if texts:
                yield name, message.findtext('source'), texts


def starts_a_word(word, text, ignore_case=False):
    return re.search(r'(?<!\w)' + re.escape(word), text, re.IGNORECASE if ignore_case else 0) is not None


class Glossary(unittest.TestCase):
    def test_every_translation_keeps_to_its_glossary(self):
        glossaries = sorted(glob.glob(os.path.join(TRANSLATIONS, 'glossary_*.md')))
        self.assertTrue(glossaries, 'no glossary beside the translations')
        for path in glossaries:
            language = re.match(r'glossary_(.+)\.md$', os.path.basename(path)).group(1)
            rows = glossary(path)
            with self.subTest(language=language):
                self.assertTrue(rows, path + ' has no terms')
                faults = []
                for context, source, texts in messages(os.path.join(TRANSLATIONS, 'kelvane_%s.ts' % language)):
                    for english, word, ruled_out in rows:
                        for text in texts:
                            if starts_a_word(english, source, ignore_case=True) and word.lower() not in text.lower():
                                faults.append('%s: "%s" -> "%s" lacks "%s"' % (context, source, text, word))
                            faults += ['%s: "%s" -> "%s" says "%s"' % (context, source, text, other)
                                       for other in ruled_out if starts_a_word(other, text)]
                self.assertEqual(faults, [], '\n'.join(faults))


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
