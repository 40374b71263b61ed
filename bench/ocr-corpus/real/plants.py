"""The secrets and decoys planted in the real-renderer corpus.

Secrets come from the C++ renderer's SecretFactory (`ocr-corpus-render --secrets-json`), so that both
corpora plant the same shapes; decoys (git SHAs, UUIDs, versions, masked keys, public URLs,
publishable keys, resource ids) are made here and must stay uncovered.
"""

import json
import re
import string
import subprocess

HEX = '0123456789abcdef'
ALNUM = string.ascii_letters + string.digits
URL_SAFE = ALNUM + '_-'
BASE64 = ALNUM + '+/'

# The secret seed is offset so that a seed of this corpus never draws the secrets of the same seed of
# the painted corpus, which the recognizer is tuned on.
SECRET_SEED_OFFSET = 100000


class Plant:
    """A secret as SecretFactory made it: parts drawn one after the other, the secret ones being
    what its detector must cover. Token plants (env set) are a bare token that can be written in any
    form; context plants carry their own context and are written as they stand."""

    def __init__(self, data):
        self.detector = data['detector']
        self.parts = [(p['text'], p['secret']) for p in data['parts']]
        self.env = data.get('envName') or ''
        self.label = data.get('label') or ''
        self.used = False

    @property
    def token(self):
        return self.parts[0][0] if self.env else None

    @property
    def secret_text(self):
        return ''.join(text for text, secret in self.parts if secret)

    @property
    def text(self):
        return ''.join(text for text, _ in self.parts)


class Pool:
    """Hands out the seed's secrets in SecretFactory's shuffled order, each once."""

    def __init__(self, build, seed, rounds=100):
        tool = '%s/bench/ocr-corpus/ocr-corpus-render' % build
        done = subprocess.run([tool, '--secrets-json', '--seed', str(seed + SECRET_SEED_OFFSET),
                               '--rounds', str(rounds)], capture_output=True, text=True, check=True,
                              env={'QT_QPA_PLATFORM': 'offscreen', 'PATH': '/usr/bin:/bin'})
        data = json.loads(done.stdout)
        self.plants = [Plant(p) for p in data['plants']]
        self.key_blocks = list(data['keyBlocks'])

    def next(self, accept=lambda plant: True, required=True):
        """The first unused plant that `accept` takes; those it refuses wait for another place.
        None when none is left and the caller can do without."""
        for plant in self.plants:
            if not plant.used and accept(plant):
                plant.used = True
                return plant
        if required:
            raise RuntimeError('the secret pool ran dry: raise --rounds')
        return None

    def take(self, detector, accept=lambda plant: True, required=True):
        return self.next(lambda p: p.detector == detector and accept(p), required)

    def key_block(self):
        if not self.key_blocks:
            raise RuntimeError('no private-key blocks left: raise --rounds')
        return self.key_blocks.pop(0)


def is_token(plant):
    return plant.env != ''


def camel(env):
    words = env.lower().split('_')
    return words[0] + ''.join(w[:1].upper() + w[1:] for w in words[1:])


# Context plants that read well as a line of a .env or config file.
def env_line_plant(plant):
    if is_token(plant):
        return True
    return plant.detector in ('gen.env', 'gen.password', 'cloud.aws.secret', 'cloud.azure', 'db.url')


# Context plants that stand in running text or a shell command as they are.
def inline_plant(plant):
    return is_token(plant) or plant.detector in ('gen.env', 'gen.password', 'cloud.aws.secret',
                                                 'tok.bearer', 'db.url', 'cloud.azure')


class Decoys:
    """Text that looks like a secret to a careless eye and must stay uncovered. Each is checked
    against the shapes of the default detectors that could fire on it by chance (long digit runs,
    dotted quads)."""

    def __init__(self, rng):
        self.rng = rng

    def chars(self, alphabet, n):
        return ''.join(self.rng.choice(alphabet) for _ in range(n))

    def _safe(self, make):
        for _ in range(100):
            text = make()
            if not re.search(r'(?:\d[ \-]?){12,}\d', text) and not re.search(r'\d+\.\d+\.\d+\.\d+', text):
                return text
        raise RuntimeError('no safe decoy')

    def sha(self, short=False):
        return self._safe(lambda: self.chars(HEX, 7 if short else 40))

    def uuid(self):
        return self._safe(lambda: '-'.join(self.chars(HEX, n) for n in (8, 4, 4, 4, 12)))

    def version(self):
        r = self.rng
        core = '%d.%d.%d' % (r.randint(0, 24), r.randint(0, 40), r.randint(0, 30))
        return r.choice(['v', '', '']) + core + r.choice(['', '', '', '-rc.%d' % r.randint(1, 4), '-beta'])

    def masked_key(self):
        r = self.rng
        dot = r.choice(['*', '\u2022', '.'])
        return r.choice([
            lambda: 'sk-proj-' + dot * r.randint(8, 20) + self.chars(ALNUM, 4),
            lambda: 'sk_live_' + dot * r.randint(8, 20) + self.chars(ALNUM, 4),
            lambda: 'sk-...' + self.chars(ALNUM, 4),
            lambda: 'ghp_' + dot * r.randint(8, 16) + self.chars(ALNUM, 4),
            lambda: 'AKIA' + dot * 12 + self.chars(string.ascii_uppercase + '234567', 4),
            lambda: 'xoxb-' + dot * r.randint(8, 16) + self.chars(ALNUM, 4),
        ])()

    def public_url(self):
        r = self.rng
        return r.choice([
            'https://docs.%s.com/api/v%d/authentication' % (r.choice(['acme', 'paylane', 'shipyard']), r.randint(1, 3)),
            'https://github.com/%s/%s/pull/%d' % (r.choice(['acme', 'northwind']), r.choice(['billing-api', 'infra', 'web']), r.randint(100, 4999)),
            'https://status.%s.io/incidents/%s' % (r.choice(['acme', 'paylane']), self.chars('abcdefghijklmnopqrstuvwxyz0123456789', 12)),
            'https://console.cloud.google.com/iam-admin/serviceaccounts?project=acme-prod-%d' % r.randint(1000, 9999),
            'https://hub.docker.com/r/%s/%s/tags' % (r.choice(['acme', 'library']), r.choice(['api', 'worker', 'postgres'])),
        ])

    def publishable_key(self):
        r = self.rng
        return r.choice(['pk_live_', 'pk_test_']) + self.chars(ALNUM, r.randint(24, 40))

    def resource_id(self):
        r = self.rng
        return self._safe(lambda: r.choice([
            lambda: 'cus_' + self.chars(ALNUM, 14),
            lambda: 'i-0' + self.chars(HEX, 16),
            lambda: 'req_' + self.chars(ALNUM, 14),
            lambda: 'sha256:' + self.chars(HEX, 64),
            lambda: 'price_1' + self.chars(ALNUM, 23),
        ])())

    def any(self):
        kind = self.rng.choice(['sha', 'uuid', 'version', 'masked-key', 'public-url', 'publishable-key',
                                'resource-id'])
        return kind, self.make(kind)

    def make(self, kind):
        return {'sha': self.sha, 'uuid': self.uuid, 'version': self.version, 'masked-key': self.masked_key,
                'public-url': self.public_url, 'publishable-key': self.publishable_key,
                'resource-id': self.resource_id}[kind]()
