"""Every translation keeps to its language's glossary (resources/translations/glossary_<lang>.md):
where the English text names a glossary term, the translation uses the glossary's word for it, and
no translation uses a word the glossary rules out.

A cell may give a word's forms separated by " / " (a plural, a participle): any of them counts as
the word. Words are matched at the start of a word, except in scripts that write no spaces between
words (Chinese, Japanese), where a word is found wherever it stands."""

import glob
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'translations')


def forms(cell):
    return [form.strip() for form in cell.split(' / ') if form.strip()]


def glossary(path):
    """The table's rows as ([English forms], [forms of the word], [words ruled out])."""
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
            if not line.startswith('|') or len(cells) != 3 or cells[0] == 'English' or set(cells[0]) <= {'-'}:
                continue
            rows.append((forms(cells[0]), forms(cells[1]), [word.strip() for word in cells[2].split(',') if word.strip()]))
    return rows


# Credentials named as their makers name them ("secret key" is Stripe's word, not our "secret"):
# a translation follows the maker's own documentation in that language, not the glossary.
MAKERS_NAMES = {'Stripe secret key', 'Stripe webhook secret', 'AWS secret access key'}


# A pattern's group name, "(?<secret>...)", is syntax the user types, not a word to translate.
GROUP_NAME = re.compile(r'\(\?<\w+>')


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


# Han, kana and the CJK punctuation and full-width forms: text in these runs on without spaces.
UNSPACED = re.compile(r'[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]')


def starts_a_word(word, text, ignore_case=False):
    start = '' if UNSPACED.match(word) else r'(?<!\w)'
    return re.search(start + re.escape(word), text, re.IGNORECASE if ignore_case else 0) is not None


def uses(words, text):
    return any(word.lower() in text.lower() for word in words)


def faults(rows, messages_in_use):
    """What breaks the glossary's rows, one line each."""
    found = []
    for context, source, texts in messages_in_use:
        if source in MAKERS_NAMES:
            continue
        source = GROUP_NAME.sub('(?<>', source)
        texts = [GROUP_NAME.sub('(?<>', text) for text in texts]
        for english, words, ruled_out in rows:
            named = any(starts_a_word(term, source, ignore_case=True) for term in english)
            for text in texts:
                if named and not uses(words, text):
                    found.append('%s: "%s" -> "%s" lacks "%s"' % (context, source, text, words[0]))
                found += ['%s: "%s" -> "%s" says "%s"' % (context, source, text, other)
                          for other in ruled_out if starts_a_word(other, text)]
    return found


def glossary_path(language):
    return os.path.join(TRANSLATIONS, 'glossary_%s.md' % language)


def shipped_languages():
    """Every language with a translation, English (the source texts) aside."""
    names = glob.glob(os.path.join(TRANSLATIONS, 'kelvane_*.ts'))
    languages = sorted(re.match(r'kelvane_(.+)\.ts$', os.path.basename(name)).group(1) for name in names)
    return [language for language in languages if language != 'en']


class Glossary(unittest.TestCase):
    def test_every_shipped_language_has_a_glossary_of_the_same_terms(self):
        languages = shipped_languages()
        self.assertIn('de', languages)
        terms = {}
        for language in languages:
            with self.subTest(language=language):
                self.assertTrue(os.path.exists(glossary_path(language)), glossary_path(language) + ' is missing')
                terms[language] = [tuple(english) for english, _, _ in glossary(glossary_path(language))]
                self.assertTrue(terms[language], glossary_path(language) + ' has no terms')
        for language, its_terms in terms.items():
            with self.subTest(language=language):
                self.assertEqual(its_terms, terms['de'], 'the terms differ from German\'s')

    def test_every_translation_keeps_to_its_glossary(self):
        for language in shipped_languages():
            with self.subTest(language=language):
                found = faults(glossary(glossary_path(language)),
                               messages(os.path.join(TRANSLATIONS, 'kelvane_%s.ts' % language)))
                self.assertEqual(found, [], '\n'.join(found))

    def test_the_check_finds_what_breaks_a_row(self):
        rows = [(['screenshot'], ['capture'], ['instantané']),
                (['black out', 'blacked out'], ['黒塗り'], ['墨消し']),
                (['secret'], ['segredo'], []),
                (['original'], ['原图'], ['原件'])]
        cases = [
            # (source, translation, the faults' ends)
            ('Copied screenshots', 'Captures copiées', []),
            ('Copied screenshots', 'Instantanés copiés', ['lacks "capture"']),
            ('Copied screenshots', 'Captures copiées (instantanés)', ['says "instantané"']),
            ('Nothing blacked out', '何も黒塗りされていません', []),
            ('Nothing blacked out', '何も墨消しされていません', ['lacks "黒塗り"', 'says "墨消し"']),
            # A ruled-out word inside a run of Japanese or Chinese, where no space marks a word.
            ('Copy Original', '拷贝原件', ['lacks "原图"', 'says "原件"']),
            ('Copy Original', '拷贝原图', []),
            # A term inside another English word is not the term.
            ('An unoriginal name', 'Un nom banal', []),
            # A pattern's group name is syntax, and a maker's name keeps the maker's words.
            ('Use (?<secret>...) to keep part', 'Use (?<secret>...) para manter parte', []),
            ('Stripe secret key', 'Chave secreta do Stripe', []),
            ('1 secret', '1 chave secreta', ['lacks "segredo"']),
        ]
        for source, translation, expected in cases:
            with self.subTest(source=source, translation=translation):
                found = faults(rows, [('Context', source, [translation])])
                self.assertEqual(len(found), len(expected), found)
                for line, end in zip(found, expected):
                    self.assertTrue(line.endswith(end), line)


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0], '-v'])
