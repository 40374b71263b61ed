"""Terminal sessions for xterm and rxvt-unicode: .env files, shell history, git config, stored git
credentials, a service account's JSON key, PEM keys, AWS credentials, and commands whose output holds
only decoys (git log, docker ps). A session is a list of lines of coloured segments; it is written
to the terminal with escape sequences, once as it looks and once per mask (see ink.py)."""

import os
import subprocess
import time

from ink import digit, digit_rgb
from plants import env_line_plant, is_token

# name: (background, foreground, palette of the 16 ANSI colours)
THEMES = {
    'dark': [
        ('#171421', '#d0cfcc', ['#171421', '#c01c28', '#26a269', '#a2734c', '#12488b', '#a347ba', '#2aa1b3', '#d0cfcc',
                                '#5e5c64', '#f66151', '#33d17a', '#e9ad0c', '#2a7bde', '#c061cb', '#33c7de', '#ffffff']),
        ('#002b36', '#839496', ['#073642', '#dc322f', '#859900', '#b58900', '#268bd2', '#d33682', '#2aa198', '#eee8d5',
                                '#586e75', '#cb4b16', '#586e75', '#657b83', '#839496', '#6c71c4', '#93a1a1', '#fdf6e3']),
        ('#282a36', '#f8f8f2', ['#21222c', '#ff5555', '#50fa7b', '#f1fa8c', '#bd93f9', '#ff79c6', '#8be9fd', '#f8f8f2',
                                '#6272a4', '#ff6e6e', '#69ff94', '#ffffa5', '#d6acff', '#ff92df', '#a4ffff', '#ffffff']),
        ('#000000', '#e5e5e5', ['#000000', '#cd0000', '#00cd00', '#cdcd00', '#0000ee', '#cd00cd', '#00cdcd', '#e5e5e5',
                                '#7f7f7f', '#ff0000', '#00ff00', '#ffff00', '#5c5cff', '#ff00ff', '#00ffff', '#ffffff']),
        ('#300a24', '#ffffff', ['#2e3436', '#cc0000', '#4e9a06', '#c4a000', '#3465a4', '#75507b', '#06989a', '#d3d7cf',
                                '#555753', '#ef2929', '#8ae234', '#fce94f', '#729fcf', '#ad7fa8', '#34e2e2', '#eeeeec']),
    ],
    'light': [
        ('#ffffff', '#171421', ['#171421', '#c01c28', '#26a269', '#a2734c', '#12488b', '#a347ba', '#2aa1b3', '#d0cfcc',
                                '#5e5c64', '#f66151', '#33d17a', '#e9ad0c', '#2a7bde', '#c061cb', '#33c7de', '#ffffff']),
        ('#fdf6e3', '#657b83', ['#073642', '#dc322f', '#859900', '#b58900', '#268bd2', '#d33682', '#2aa198', '#eee8d5',
                                '#93a1a1', '#cb4b16', '#586e75', '#657b83', '#839496', '#6c71c4', '#93a1a1', '#fdf6e3']),
        ('#fafafa', '#383a42', ['#383a42', '#e45649', '#50a14f', '#c18401', '#4078f2', '#a626a4', '#0184bc', '#fafafa',
                                '#a0a1a7', '#e45649', '#50a14f', '#c18401', '#4078f2', '#a626a4', '#0184bc', '#ffffff']),
    ],
}

# SGR parameters of the colour roles in the normal render.
ROLES = {'fg': '0', 'dim': '0;90', 'red': '0;31', 'green': '0;32', 'yellow': '0;33', 'blue': '0;34',
         'magenta': '0;35', 'cyan': '0;36', 'bold': '0;1', 'boldblue': '0;1;34', 'boldgreen': '0;1;32'}


class Pending:
    """A planted item not yet in the document: sessions are drafted before they are known to fit."""

    def __init__(self, kind, what, text):
        self.kind, self.what, self.text = kind, what, text


class Session:
    def __init__(self, rng, pool, decoys, cols):
        self.rng, self.pool, self.decoys, self.cols = rng, pool, decoys, cols
        self.host = rng.choice(['workstation', 'devbox', 'ci-runner-3', 'laptop', 'build-07'])
        self.project = rng.choice(['billing-api', 'shop', 'infra', 'ml-pipeline', 'website'])

    # A segment is (text, role, item or None).
    def prompt(self, command):
        return [('dev@' + self.host, 'boldgreen', None), (':', 'fg', None), ('~/' + self.project, 'boldblue', None),
                ('$ ' + command, 'fg', None)]

    def secret(self, plant, role='fg'):
        return (plant.secret_text, role, Pending('secret', plant.detector, plant.secret_text))

    def parts(self, plant, role='fg', value_role='fg'):
        item = Pending('secret', plant.detector, plant.secret_text)
        return [(text, value_role, item) if secret else (text, role, None) for text, secret in plant.parts]

    def decoy(self, kind, text=None, role='fg'):
        text = text if text is not None else self.decoys.make(kind)
        return (text, role, Pending('decoy', kind, text))

    def fits(self, plant, extra):
        return len(plant.text) + extra <= self.cols

    # --- scenes: each returns a list of lines

    def env_file(self):
        r = self.rng
        lines = [self.prompt(r.choice(['cat .env', 'cat .env.production', 'cat config/.env.local']))]
        for _ in range(r.randint(5, 10)):
            roll = r.random()
            if roll < 0.25:
                lines.append([(r.choice(['NODE_ENV=production', 'PORT=3000', 'LOG_LEVEL=debug', 'APP_NAME=billing-api',
                                         'REGION=eu-west-1', 'CACHE_TTL=600', 'TZ=Europe/Berlin', 'WORKERS=4']), 'fg', None)])
            elif roll < 0.4:
                kind = r.choice(['sha', 'version', 'uuid', 'publishable-key', 'public-url'])
                name = {'sha': 'GIT_COMMIT', 'version': 'APP_VERSION', 'uuid': 'TENANT_ID',
                        'publishable-key': 'STRIPE_PUBLISHABLE_KEY', 'public-url': 'DOCS_URL'}[kind]
                lines.append([(name + '=', 'fg', None), self.decoy(kind)])
            else:
                plant = self.pool.next(lambda p: env_line_plant(p) and self.fits(p, 30))
                if is_token(plant):
                    lines.append([(plant.env, 'cyan', None), ('=', 'fg', None), self.secret(plant)])
                else:
                    lines.append(self.parts(plant))
        return lines

    def history(self):
        r = self.rng
        lines = [self.prompt('history | tail -n %d' % r.randint(8, 14))]
        n = r.randint(300, 900)
        for _ in range(r.randint(6, 11)):
            n += r.randint(1, 4)
            head = ('%5d  ' % n, 'fg', None)
            roll = r.random()
            line = None
            if roll < 0.25:
                plant = self.pool.next(lambda p: is_token(p) and self.fits(p, 40))
                line = [('export %s=' % plant.env, 'fg', None), self.secret(plant)]
            elif roll < 0.4:
                plant = self.pool.take('tok.bearer', lambda p: self.fits(p, 52), required=False)
                if plant:
                    line = [('curl -s -H "', 'fg', None)] + self.parts(plant) + [
                        ('" https://api.%s.io/v1' % r.choice(['acme', 'paylane']), 'fg', None)]
            elif roll < 0.47:
                url = self.credential_url('/acme/%s.git' % self.project, 17)
                if url:
                    line = [('git clone ', 'fg', None), url]
            elif roll < 0.6:
                plant = self.pool.take('db.url', lambda p: is_token(p) and self.fits(p, 20), required=False)
                if plant:
                    line = [(r.choice(['psql ', 'mongosh ', 'redis-cli -u ', 'mysql --url=']), 'fg', None),
                            self.secret(plant)]
            elif roll < 0.8:
                line = r.choice([
                    lambda: [('git checkout ', 'fg', None), self.decoy('sha', self.decoys.sha(short=True))],
                    lambda: [('npm install left-pad@', 'fg', None), self.decoy('version', self.decoys.version().lstrip('v'))],
                    lambda: [('docker pull ghcr.io/acme/api@', 'fg', None),
                             self.decoy('resource-id', 'sha256:' + self.decoys.chars('0123456789abcdef', 64))],
                    lambda: [('open ', 'fg', None), self.decoy('public-url')],
                    lambda: [('kubectl delete job migrate-', 'fg', None), self.decoy('uuid')],
                ])()
            lines.append([head] + (line or [(r.choice(['ls -la', 'make test', 'git status', 'cd ..', 'vim .env',
                                                       'docker compose up -d', 'git push origin main']), 'fg', None)]))
        return lines

    def credential_url(self, path='', extra=0):
        """https://USER:TOKEN@host: the whole URL is the credential. None when no token fits the row."""
        r = self.rng
        github = r.random() < 0.65
        user = r.choice(['alice', 'deploy-bot', 'x-access-token', 'oauth2', 'ci'])
        host = 'github.com' if github else 'gitlab.com'
        room = self.cols - extra - len('https://%s:@%s%s' % (user, host, path))
        plant = self.pool.take('scm.github' if github else 'scm.gitlab', lambda p: len(p.token) <= room, required=False)
        if plant is None:
            return None
        url = 'https://%s:%s@%s%s' % (user, plant.token, host, path)
        return (url, 'fg', Pending('secret', 'db.url', url))

    def git_config(self):
        r = self.rng
        lines = [self.prompt('git config --list')]
        lines += [[(t, 'fg', None)] for t in ['user.name=%s' % r.choice(['Maya Chen', 'Jonas Berg']),
                                              'user.email=dev@acme.io', 'core.editor=vim', 'init.defaultbranch=main',
                                              'credential.helper=store']]
        url = self.credential_url('/acme/%s.git' % self.project, 18)
        lines.append([('remote.origin.url=', 'fg', None),
                      url or ('https://github.com/acme/%s.git' % self.project, 'fg', None)])
        lines.append([('remote.origin.fetch=+refs/heads/*:refs/remotes/origin/*', 'fg', None)])
        lines.append([('branch.main.remote=origin', 'fg', None)])
        plant = self.pool.take('tok.bearer', lambda p: p.parts[0][0].startswith('Authorization') and self.fits(p, 20),
                               required=False) if r.random() < 0.5 else None
        if plant:
            lines.append([('http.extraheader=', 'fg', None)] + self.parts(plant))
        return lines

    def git_credentials(self):
        lines = [self.prompt('cat ~/.git-credentials')]
        for _ in range(self.rng.randint(1, 2)):
            url = self.credential_url()
            if url:
                lines.append([url])
        return lines

    def service_account(self):
        r = self.rng
        project = 'acme-prod-%d' % r.randint(1000, 9999)
        gcp = self.pool.take('cloud.gcp.serviceaccount')
        block = self.pool.key_block()
        block[0], block[-1] = '-----BEGIN PRIVATE KEY-----', '-----END PRIVATE KEY-----'
        key = '\\n'.join(block)
        return [self.prompt(r.choice(['cat deploy-key.json', 'cat ~/Downloads/%s-%s.json' % (project, self.decoys.sha(short=True)[:6]),
                                      'kubectl get secret gcp-sa -o jsonpath="{.data.key}" | base64 -d'])),
                [('{', 'fg', None)],
                [('  "type": "service_account",', 'fg', None)],
                [('  "project_id": "%s",' % project, 'fg', None)],
                [('  ', 'fg', None)] + self.parts(gcp),
                [('  "private_key": "', 'fg', None), (key, 'fg', Pending('secret', 'tok.privatekey', key)), ('\\n",', 'fg', None)],
                [('  "client_email": "deployer@%s.iam.gserviceaccount.com",' % project, 'fg', None)],
                [('  "client_id": "1%s",' % ''.join(r.choice('0123456789') for _ in range(20)), 'fg', None)],
                [('  "auth_uri": "https://accounts.google.com/o/oauth2/auth",', 'fg', None)],
                [('  "token_uri": "https://oauth2.googleapis.com/token",', 'fg', None)],
                [('  "universe_domain": "googleapis.com"', 'fg', None)],
                [('}', 'fg', None)]]

    def pem(self):
        r = self.rng
        block = self.pool.key_block()
        item = Pending('secret', 'tok.privatekey', '\n'.join(block))
        return [self.prompt(r.choice(['cat ~/.ssh/id_rsa', 'cat deploy/key.pem', 'cat /etc/ssl/private/api.key']))] + \
            [[(line, 'fg', item)] for line in block]

    def aws_credentials(self):
        r = self.rng
        lines = [self.prompt('cat ~/.aws/credentials')]
        for profile in r.sample(['default', 'prod', 'staging', 'ci'], r.randint(1, 2)):
            key_id = self.pool.take('cloud.aws.id')
            secret = self.pool.take('cloud.aws.secret')
            lines += [[('[%s]' % profile, 'fg', None)],
                      [('aws_access_key_id = ', 'fg', None), self.secret(key_id)],
                      [('aws_secret_access_key = ', 'fg', None), self.secret(secret)]]
            if r.random() < 0.4:
                lines.append([('region = ' + r.choice(['eu-west-1', 'us-east-1']), 'fg', None)])
        return lines

    def git_log(self):
        r = self.rng
        lines = [self.prompt('git log --oneline -%d' % r.randint(4, 6))]
        for _ in range(r.randint(4, 6)):
            lines.append([self.decoy('sha', self.decoys.sha(short=True), 'yellow'), (' ' + r.choice([
                'Fix rounding of invoice totals', 'Add retry to webhook delivery', 'Bump dependencies',
                'Move config loading into its own module', 'Handle empty cart on checkout', 'Log slow queries']), 'fg', None)])
        return lines

    def docker_ps(self):
        r = self.rng
        lines = [self.prompt('docker ps'),
                 [('CONTAINER ID   IMAGE                        STATUS          NAMES', 'fg', None)]]
        for _ in range(r.randint(2, 4)):
            name = r.choice(['api', 'worker', 'db', 'cache'])
            image = 'ghcr.io/acme/%s:' % name
            version = self.decoys.version()
            lines.append([self.decoy('sha', self.decoys.chars('0123456789abcdef', 12)), ('   ' + image, 'fg', None),
                          self.decoy('version', version), (' ' * max(1, 29 - len(image) - len(version)) +
                                                           'Up %d hours      shop-%s-1' % (r.randint(1, 40), name), 'fg', None)])
        return lines

    def env_grep(self):
        lines = [self.prompt("env | grep -iE 'token|key|secret'")]
        for _ in range(self.rng.randint(2, 5)):
            plant = self.pool.next(lambda p: is_token(p) and self.fits(p, 30))
            lines.append([(plant.env + '=', 'fg', None), self.secret(plant)])
        return lines

    SCENES = ['env_file', 'history', 'git_config', 'git_credentials', 'service_account', 'pem', 'aws_credentials',
              'git_log', 'docker_ps', 'env_grep']


def rows_of(line, cols):
    n = sum(len(t) for t, _, _ in line)
    return max(1, -(-n // cols))


def compose(session, rng, rows, first=None):
    """Scenes until the screen is full, leaving the last row for the prompt; `first` opens it."""
    lines, used, misses = [], 0, 0
    scenes = list(Session.SCENES)
    rng.shuffle(scenes)
    if first:
        scenes = [rng.choice(first)] + scenes
    while misses < 6:
        name = scenes.pop(0)
        scenes.append(name)
        scene = getattr(session, name)()
        need = sum(rows_of(l, session.cols) for l in scene)
        if used + need <= rows - 1:
            lines += scene
            used += need
        else:
            misses += 1
    lines.append(session.prompt(''))
    return lines


def place(lines, doc, cols):
    """Registers the items in `doc` and splits each line into terminal rows. Returns rows of
    (text, role, piece number or 0); an item's part on each row is a piece of its own."""
    registered = {}
    rows = []
    for line in lines:
        row, width, first = [], 0, len(rows)
        for text, role, item in line:
            index = None
            if item is not None:
                if id(item) not in registered:
                    registered[id(item)] = doc.item(item.kind, item.what, item.text)
                index = registered[id(item)]
            while text:
                take = text[:cols - width]
                text = text[len(take):]
                row.append((take, role, doc.piece(index, take) if index is not None else 0))
                width += len(take)
                if width == cols:
                    rows.append(row)
                    row, width = [], 0
        if row or len(rows) == first:
            rows.append(row)
    return rows


def escape_stream(rows, palette, mask=None):
    """The bytes the terminal is shown: the normal render when `mask` is None, else that mask."""
    out = []
    if mask is None:
        for n, colour in enumerate(palette):
            out.append('\033]4;%d;%s\007' % (n, colour))
    else:
        for d in range(1, 8):
            out.append('\033]4;%d;rgb:%02x/%02x/%02x\007' % ((16 + d,) + digit_rgb(d)))
        out.append('\033[?25l')
    for i, row in enumerate(rows):
        for text, role, piece in row:
            if mask is None:
                out.append('\033[%sm' % ROLES[role])
            elif piece and digit(piece, mask):
                out.append('\033[0;38;5;%dm' % (16 + digit(piece, mask)))
            else:
                out.append('\033[0m')
            out.append(text)
        out.append('\033[0m')
        if i + 1 < len(rows):
            # A full row has left the cursor waiting at its end: the newline does not add a row.
            out.append('\r\n')
    return ''.join(out).encode()


class Display:
    """A private X server for terminal windows."""

    def __init__(self):
        r, w = os.pipe()
        # -noreset: the server would otherwise reset when one window closes, and refuse the next.
        self.proc = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', '4200x2800x24', '-nolisten', 'tcp',
                                      '-noreset'],
                                     pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b''
        while not number.endswith(b'\n'):
            chunk = os.read(r, 16)
            if not chunk:
                raise RuntimeError('Xvfb did not start')
            number += chunk
        os.close(r)
        self.name = ':' + number.decode().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def shoot(display, program, font, px, cols, rows, background, foreground, border, stream, out_png, work):
    """Shows `stream` in a fresh terminal window and saves a picture of the window."""
    content = out_png + '.txt'
    ready = out_png + '.ready'
    with open(content, 'wb') as f:
        f.write(stream)
    if os.path.exists(ready):
        os.remove(ready)
    script = 'cat "$1"; printf %s "$WINDOWID" > "$2.tmp"; mv "$2.tmp" "$2"; exec sleep 120'
    if program == 'xterm':
        cmd = ['xterm', '-display', display.name, '-geometry', '%dx%d+0+0' % (cols, rows), '-fa',
               '%s:pixelsize=%g' % (font, px), '-bg', background, '-fg', foreground, '-cr', foreground, '+sb',
               '-b', str(border), '-xrm', 'XTerm*cursorBlink: false', '-xrm', 'XTerm*allowColorOps: true']
    else:
        cmd = ['urxvt', '-display', display.name, '-geometry', '%dx%d+0+0' % (cols, rows), '-fn',
               'xft:%s:pixelsize=%g' % (font, px), '-fb', 'xft:%s:bold:pixelsize=%g' % (font, px), '-bg', background,
               '-fg', foreground, '-cr', foreground, '+sb', '-b', str(border), '-lsp', '0']
    cmd += ['-e', 'sh', '-c', script, 'sh', content, ready]
    env = dict(os.environ, DISPLAY=display.name, HOME=work)
    errors = open(out_png + '.err', 'w+')
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=errors)
    try:
        deadline = time.monotonic() + 20
        while not os.path.exists(ready):
            if time.monotonic() > deadline or proc.poll() is not None:
                errors.seek(0)
                raise RuntimeError('%s did not show its content (%s):\n%s' % (program, ' '.join(cmd), errors.read()))
            time.sleep(0.02)
        window = open(ready).read().strip()
        previous = None
        for _ in range(50):
            time.sleep(0.12)
            grab = subprocess.run(['xwd', '-silent', '-display', display.name, '-id', window],
                                  capture_output=True, check=True).stdout
            if grab == previous:
                break
            previous = grab
        subprocess.run(['/usr/bin/convert', 'xwd:-', out_png], input=grab, check=True)
    finally:
        proc.terminate()
        proc.wait()
        errors.close()
        for path in (content, ready, out_png + '.err'):
            if os.path.exists(path):
                os.remove(path)
