"""Web pages for the headless browser: a settings page with API keys, a JSON response, a code editor,
a chat, a cloud console's tables and sign-in forms, in light and dark themes. Each page is built as
HTML around the planted items; `mask_css` turns the same page into one of its masks (see ink.py)."""

import html
import os
import string

from ink import digit, digit_rgb
from plants import camel, env_line_plant, inline_plant, is_token

HERE = os.path.dirname(os.path.abspath(__file__))
KINDS = ['settings', 'json', 'editor', 'chat', 'console', 'signin']

THEMES = {
    'light': [
        dict(bg='#ffffff', fg='#1f2328', dim='#656d76', panel='#f6f8fa', border='#d0d7de', accent='#0969da',
             code='#f6f8fa', key='#0550ae', str='#0a3069', num='#0550ae', kw='#cf222e', com='#6e7781',
             field='#ffffff'),
        dict(bg='#fdf6e3', fg='#586e75', dim='#93a1a1', panel='#eee8d5', border='#d6cfb8', accent='#268bd2',
             code='#eee8d5', key='#268bd2', str='#2aa198', num='#d33682', kw='#859900', com='#93a1a1',
             field='#fdf6e3'),
        dict(bg='#fafafa', fg='#383a42', dim='#a0a1a7', panel='#f0f0f0', border='#dbdbdc', accent='#6d28d9',
             code='#f0f0f0', key='#e45649', str='#50a14f', num='#986801', kw='#a626a4', com='#a0a1a7',
             field='#ffffff'),
    ],
    'dark': [
        dict(bg='#0d1117', fg='#e6edf3', dim='#8d96a0', panel='#161b22', border='#30363d', accent='#2f81f7',
             code='#161b22', key='#79c0ff', str='#a5d6ff', num='#79c0ff', kw='#ff7b72', com='#8b949e',
             field='#0d1117'),
        dict(bg='#1e1e1e', fg='#d4d4d4', dim='#858585', panel='#252526', border='#3c3c3c', accent='#0e639c',
             code='#252526', key='#9cdcfe', str='#ce9178', num='#b5cea8', kw='#569cd6', com='#6a9955',
             field='#3c3c3c'),
        dict(bg='#1a1d21', fg='#d1d2d3', dim='#9a9b9e', panel='#19171d', border='#35373b', accent='#1164a3',
             code='#222529', key='#e8912d', str='#2bac76', num='#e8912d', kw='#cd2553', com='#9a9b9e',
             field='#222529'),
    ],
}

PEOPLE = ['Maya Chen', 'Jonas Berg', 'Priya Nair', 'Tom Okafor', 'Lena Fischer', 'Sam Ortiz']
AVATARS = ['#e01e5a', '#2eb67d', '#36c5f0', '#ecb22e', '#8e44ad', '#d35400']
BRANDS = ['Acme Cloud', 'Paylane', 'Shipyard', 'Northwind', 'Lumen']


def esc(text):
    return html.escape(text, quote=True)


class Page:
    """One page under construction: the planted items go into `doc` as they are written."""

    def __init__(self, doc, rng, pool, decoys, viewport, ui_px, mono_px):
        self.doc, self.rng, self.pool, self.decoys = doc, rng, pool, decoys
        self.width, self.height = viewport
        self.ui_px, self.mono_px = ui_px, mono_px
        self.side_w = rng.randint(200, 280)

    # --- planted text

    def span(self, item, text, cls=''):
        piece = self.doc.piece(item, text)
        attr = ' class="%s"' % cls if cls else ''
        return '<span data-p="%d"%s>%s</span>' % (piece, attr, esc(text))

    def secret(self, plant, cls=''):
        """A token plant's token, or the secret part of a context plant, as one item."""
        item = self.doc.item('secret', plant.detector, plant.secret_text)
        return self.span(item, plant.secret_text, cls)

    def parts(self, plant, cls=''):
        """A context plant written as it stands, its secret part as an item."""
        item = self.doc.item('secret', plant.detector, plant.secret_text)
        return ''.join(self.span(item, text, cls) if secret else esc(text) for text, secret in plant.parts)

    def decoy(self, kind=None, text=None, cls=''):
        if kind is None:
            kind, text = self.decoys.any()
        elif text is None:
            text = self.decoys.make(kind)
        return self.span(self.doc.item('decoy', kind, text), text, cls)

    def fits(self, chars, css_width, mono=True):
        """Whether `chars` characters fit `css_width` CSS pixels (a generous estimate)."""
        px = self.mono_px if mono else self.ui_px
        return chars * px * (0.62 if mono else 0.66) <= css_width

    def token_fitting(self, css_width, mono=True, accept=lambda p: True):
        """A token that fits the width, or None on a page too narrow for any left."""
        return self.pool.next(lambda p: is_token(p) and accept(p) and self.fits(len(p.token), css_width, mono),
                              required=False)

    def fitting(self, accept, chars, css_width, mono=True):
        """A plant that `accept` takes and whose text plus `chars` fits the width, or None."""
        return self.pool.next(lambda p: accept(p) and self.fits(len(p.text) + chars, css_width, mono), required=False)

    def key_lines(self):
        item = self.doc.item('secret', 'tok.privatekey', '')
        lines = self.pool.key_block()
        self.doc.items[item]['text'] = '\n'.join(lines)
        return [self.span(item, line) for line in lines]

    # --- pieces of page furniture

    def chrome(self, url_html, title):
        other = self.rng.choice(['Inbox (3)', 'Pull requests', 'Grafana', 'Docs'])
        return ('<div class="chrome"><div class="tabs"><div class="tab on">%s</div><div class="tab">%s</div>'
                '</div><div class="bar"><span class="nav">&#8592; &#8594; &#8635;</span>'
                '<span class="url">%s</span></div></div>' % (esc(title), esc(other), url_html))

    def maybe_chrome(self, url, title):
        if self.rng.random() < 0.6:
            return self.chrome(esc(url), title), 76
        return '', 0


def settings(p):
    r = p.rng
    brand = r.choice(BRANDS)
    top, used = p.maybe_chrome('https://dashboard.%s.io/settings/api-keys' % brand.split()[0].lower(),
                               'API keys - ' + brand)
    nav = ''.join('<div%s>%s</div>' % (' class="on"' if i == 'API keys' else '', i)
                  for i in ['Overview', 'Projects', 'API keys', 'Webhooks', 'Billing', 'Team', 'Settings'])
    field_w = min(p.width - 220 - 80, 1180 - 80) - 36 - 110 - 40
    cards = []
    y = used + 52 + 110
    while y < p.height + 100:
        roll = r.random()
        mono = r.random() < 0.65
        plant = p.token_fitting(field_w, mono) if roll < 0.5 else None
        if plant:
            cards.append('<div class="card"><div class="head"><b>%s</b> <span class="dim">&nbsp; created %s %d by %s'
                         '</span></div><div class="fieldrow"><div class="field%s">%s</div><button>Copy</button>'
                         '</div></div>' % (esc(plant.label), r.choice(['May', 'June', 'March']), r.randint(1, 28),
                                           r.choice(PEOPLE), ' mono' if mono else '', p.secret(plant)))
            y += 110
        elif roll < 0.65:
            kind = r.choice(['masked-key', 'publishable-key', 'uuid'])
            label = {'masked-key': 'Secret key', 'publishable-key': 'Publishable key', 'uuid': 'Key ID'}[kind]
            cards.append('<div class="card"><div class="head"><b>%s</b></div><div class="fieldrow"><div class='
                         '"field mono">%s</div><button class="ghost">%s</button></div></div>'
                         % (label, p.decoy(kind), 'Reveal' if kind == 'masked-key' else 'Copy'))
            y += 110
        elif roll < 0.82:
            lines = []
            for _ in range(r.randint(3, 5)):
                if r.random() < 0.3:
                    lines.append(esc(r.choice(['NODE_ENV=production', 'PORT=8080', 'LOG_LEVEL=info',
                                               'REGION=eu-west-1'])))
                elif r.random() < 0.2:
                    lines.append('APP_VERSION=' + p.decoy('version'))
                else:
                    plant = p.fitting(env_line_plant, 30, field_w + 100)
                    if plant:
                        lines.append(esc(plant.env) + '=' + p.secret(plant) if is_token(plant) else p.parts(plant))
            cards.append('<h2>Environment variables</h2><pre class="code">%s</pre>' % '\n'.join(lines))
            y += 60 + len(lines) * p.mono_px * 1.5 + 24
        else:
            rows = []
            for _ in range(r.randint(2, 4)):
                rows.append('<tr><td>%s</td><td class="mono">%s</td><td class="dim">%s</td><td class="dim">%s</td></tr>'
                            % (r.choice(['billing-worker', 'ci-deploy', 'analytics', 'mobile-app']),
                               p.decoy('masked-key'), '%d days ago' % r.randint(1, 90),
                               r.choice(['never', 'today', 'yesterday'])))
            cards.append('<h2>Restricted keys</h2><table><tr><th>Name</th><th>Key</th><th>Created</th>'
                         '<th>Last used</th></tr>%s</table>' % ''.join(rows))
            y += 60 + len(rows) * 40
    body = ('%s<div class="top"><span class="brand">%s</span><span class="links">Docs &nbsp; Support &nbsp; '
            'Account</span></div><div class="layout"><div class="sidenav">%s</div><div class="content">'
            '<h1>API keys</h1><div class="dim">Keys give full access to your account. Keep them secret and '
            'rotate them if they leak.</div>%s</div></div>' % (top, brand, nav, ''.join(cards)))
    return body, 'API keys - ' + brand


def json_value_line(p, indent, key, value_html, last=False):
    return '%s<span class="k">"%s"</span>: %s%s' % (' ' * indent, esc(key), value_html, '' if last else ',')


def json_string(inner):
    return '<span class="s">"%s"</span>' % inner


def json_view(p):
    r = p.rng
    lines = []
    if r.random() < 0.35:
        # A service account's key file, with its private key on one line inside a JSON string.
        project = 'acme-prod-%d' % r.randint(1000, 9999)
        gcp = p.pool.take('cloud.gcp.serviceaccount')
        key_id = [t for t, s in gcp.parts if s][0]
        block = p.pool.key_block()
        block[0], block[-1] = '-----BEGIN PRIVATE KEY-----', '-----END PRIVATE KEY-----'
        key_text = '\\n'.join(block)
        item = p.doc.item('secret', 'tok.privatekey', key_text)
        gcp_item = p.doc.item('secret', gcp.detector, key_id)
        lines = ['{',
                 json_value_line(p, 2, 'type', json_string('service_account')),
                 json_value_line(p, 2, 'project_id', json_string(project)),
                 json_value_line(p, 2, 'private_key_id', json_string(p.span(gcp_item, key_id))),
                 json_value_line(p, 2, 'private_key', json_string(p.span(item, key_text) + '\\n')),
                 json_value_line(p, 2, 'client_email', json_string('deployer@%s.iam.gserviceaccount.com' % project)),
                 json_value_line(p, 2, 'auth_uri', json_string('https://accounts.google.com/o/oauth2/auth')),
                 json_value_line(p, 2, 'token_uri', json_string('https://oauth2.googleapis.com/token')),
                 json_value_line(p, 2, 'universe_domain', json_string('googleapis.com'), last=True),
                 '}']
        url = 'https://storage.%s.io/keys/%s.json' % (r.choice(['acme', 'shipyard']), project)
    else:
        width = p.width - 60
        entries = []
        for n in range(r.randint(3, 5)):
            fields = [json_value_line(p, 6, 'id', json_string(p.decoy('uuid'))),
                      json_value_line(p, 6, 'object', json_string('api_key')),
                      json_value_line(p, 6, 'name', json_string(r.choice(['billing-worker', 'ci-deploy', 'analytics',
                                                                            'mobile-app', 'webhooks']))),
                      json_value_line(p, 6, 'created', '<span class="n">%d</span>' % r.randint(1700000000, 1730000000))]
            for _ in range(r.randint(1, 2)):
                plant = p.token_fitting(width - 40 * p.mono_px * 0.62)
                if plant:
                    fields.append(json_value_line(p, 6, camel(plant.env), json_string(p.secret(plant))))
            if r.random() < 0.6:
                kind = r.choice(['sha', 'version', 'masked-key', 'publishable-key', 'public-url', 'resource-id'])
                key = {'sha': 'commit', 'version': 'sdk_version', 'masked-key': 'redacted_value',
                       'publishable-key': 'publishable_key', 'public-url': 'docs_url',
                       'resource-id': 'customer'}[kind]
                fields.append(json_value_line(p, 6, key, json_string(p.decoy(kind))))
            fields.append(json_value_line(p, 6, 'livemode', '<span class="w">%s</span>' % r.choice(['true', 'false']),
                                          last=True))
            entries.append('    {\n' + '\n'.join(fields) + '\n    }')
        lines = ['{', json_value_line(p, 2, 'object', json_string('list')),
                 json_value_line(p, 2, 'url', json_string('/v1/api_keys')),
                 json_value_line(p, 2, 'has_more', '<span class="w">false</span>'),
                 '  <span class="k">"data"</span>: [\n' + ',\n'.join(entries) + '\n  ]', '}']
        url = 'https://api.%s.io/v1/api_keys?limit=%d' % (r.choice(['acme', 'paylane', 'lumen']), len(entries))
    if r.random() < 0.5:
        top, _ = p.maybe_chrome(url, url.split('/')[-1])
        head = top + ('<div class="jsontabs"><span class="on">JSON</span><span>Raw Data</span><span>Headers</span>'
                      '</div><div class="jsontabs dim"><span>Save</span><span>Copy</span><span>Collapse All</span>'
                      '<span>Filter JSON</span></div>')
    else:
        head = ('<div class="request"><span class="method">GET</span><span class="mono">%s</span><span class="status">'
                '200 OK &nbsp; %d ms &nbsp; %.1f KB</span></div><div class="jsontabs"><span class="on">Body</span>'
                '<span>Headers (14)</span><span>Cookies</span></div>' % (p.decoy('public-url', url), r.randint(40, 400),
                                                                         r.uniform(0.4, 9)))
    body = head + '<pre class="json">%s</pre>' % '\n'.join(lines)
    return body, url.split('/')[-1]


EDITOR_FILES = ['.env', 'config.py', 'settings.yaml', 'docker-compose.yml', 'appsettings.json', 'deploy/key.pem']


def editor(p):
    r = p.rng
    fname = r.choice(EDITOR_FILES)
    project = r.choice(['billing-api', 'shop', 'infra', 'ml-pipeline'])
    top, used = p.maybe_chrome('https://github.dev/acme/%s' % project, fname + ' - ' + project)
    line_h = round(p.mono_px * 1.5)
    count = int((p.height - used - 36 - 6 - 24) // line_h)
    code_w = p.width - 48 - p.side_w - 56 - 18 - 20
    cols = code_w / (p.mono_px * 0.62)
    out = []

    def plant_line():
        plant = p.fitting(env_line_plant, 34, code_w)
        if plant is None:
            return esc(r.choice(plain) if plain else '')
        if not is_token(plant):
            return p.parts(plant)
        token = p.secret(plant, 's')
        if fname == '.env':
            return '<span class="k">%s</span>=%s' % (esc(plant.env), token)
        if fname == 'config.py':
            return '%s = <span class="s">"</span>%s<span class="s">"</span>' % (esc(plant.env), token)
        if fname == 'appsettings.json':
            return '    <span class="k">"%s"</span>: <span class="s">"</span>%s<span class="s">"</span>,' % (
                esc(camel(plant.env)), token)
        if fname == 'docker-compose.yml':
            return '      - %s=%s' % (esc(plant.env), token)
        return '  <span class="k">%s</span>: %s' % (esc(plant.env.lower()), token)

    def decoy_line():
        kind = r.choice(['sha', 'version', 'uuid', 'public-url', 'publishable-key', 'resource-id'])
        name = {'sha': 'GIT_COMMIT', 'version': 'APP_VERSION', 'uuid': 'TENANT_ID', 'public-url': 'DOCS_URL',
                'publishable-key': 'STRIPE_PUBLISHABLE_KEY', 'resource-id': 'DEFAULT_CUSTOMER'}[kind]
        if fname == 'docker-compose.yml' and kind in ('sha', 'resource-id'):
            return '    image: ghcr.io/acme/%s@%s' % (project, p.decoy('resource-id', 'sha256:' + p.decoys.chars('0123456789abcdef', 64)))
        value = p.decoy(kind, cls='s')
        if fname == 'config.py':
            return '%s = <span class="s">"</span>%s<span class="s">"</span>' % (name, value)
        if fname == 'appsettings.json':
            return '    <span class="k">"%s"</span>: <span class="s">"</span>%s<span class="s">"</span>,' % (camel(name), value)
        if fname in ('settings.yaml', 'docker-compose.yml'):
            return '  <span class="k">%s</span>: %s' % (name.lower(), value)
        return '<span class="k">%s</span>=%s' % (name, value)

    plain = {'.env': ['NODE_ENV=production', 'PORT=3000', 'LOG_LEVEL=debug', 'WORKERS=4', 'TZ=Europe/Berlin'],
             'config.py': ['DEBUG = False', 'ALLOWED_HOSTS = ["api.acme.io"]', 'TIME_ZONE = "UTC"', 'WORKERS = 4'],
             'settings.yaml': ['  region: eu-west-1', '  replicas: 3', '  log_level: info', '  timeout: 30s'],
             'docker-compose.yml': ['    restart: unless-stopped', '    ports:', '      - "8080:8080"', '    depends_on: [db]'],
             'appsettings.json': ['    "Logging": { "LogLevel": "Information" },', '    "AllowedHosts": "*",',
                                  '    "Timeout": 30,'],
             'deploy/key.pem': []}[fname]
    comment = {'.env': '# ', 'config.py': '# ', 'settings.yaml': '# ', 'docker-compose.yml': '# ',
               'appsettings.json': '// ', 'deploy/key.pem': ''}[fname]
    if fname == 'deploy/key.pem':
        out += p.key_lines()
    else:
        if fname == 'appsettings.json':
            out.append('{')
        if fname == 'docker-compose.yml':
            out += ['services:', '  api:']
        while len(out) < count:
            roll = r.random()
            if roll < 0.5:
                out.append(plant_line())
            elif roll < 0.65:
                out.append(decoy_line())
            elif roll < 0.72 and count - len(out) > 12 and fname in ('settings.yaml', 'config.py'):
                keys = p.key_lines()
                if fname == 'config.py':
                    out.append('PRIVATE_KEY = """' + keys[0])
                    out += keys[1:-1]
                    out.append(keys[-1] + '"""')
                else:
                    out.append('  <span class="k">signing_key</span>: |')
                    out += ['    ' + k for k in keys]
            elif roll < 0.8:
                out.append('<span class="c">%s%s</span>' % (comment, esc(r.choice(
                    ['Rotate these every 90 days', 'Values for staging', 'TODO: move to the vault',
                     'Do not commit', 'Shared with the mobile team']))))
            else:
                out.append(esc(r.choice(plain)))
        out = out[:count]
    files = ['src', '&nbsp; api', '&nbsp; config.py', '&nbsp; settings.yaml', 'deploy', '&nbsp; key.pem', 'tests',
             '.env', 'docker-compose.yml', 'appsettings.json', 'README.md', 'package.json']
    side = ''.join('<div%s>%s</div>' % (' class="on"' if f.replace('&nbsp; ', '') == fname.split('/')[-1] else '', f)
                   for f in files)
    lines = ''.join('<div><span class="gutter">%d</span>%s</div>' % (n + 1, l) for n, l in enumerate(out))
    body = ('%s<div class="ide" style="height:calc(100%% - %dpx)"><div class="activity"></div><div class="side">'
            '<div class="title">EXPLORER</div>%s</div><div class="main"><div class="tabs"><span class="on">%s</span>'
            '<span>README.md</span></div><div class="lines">%s</div><div class="status">main &nbsp; Ln %d, Col %d '
            '&nbsp; Spaces: 4 &nbsp; UTF-8 &nbsp; LF</div></div></div>' % (top, used, side, esc(fname.split('/')[-1]),
                                                                          lines, r.randint(1, 40), r.randint(1, 60)))
    return body, fname + ' - ' + project


def chat(p):
    r = p.rng
    channel = r.choice(['backend', 'deploys', 'ops', 'payments'])
    top, used = p.maybe_chrome('https://chat.%s.io/client/%s' % (r.choice(['acme', 'lumen']), channel),
                               '#' + channel)
    width = p.width - 240 - 40 - 48 - 40
    side = ('<div class="ws">%s</div>' % r.choice(BRANDS) +
            ''.join('<div%s># %s</div>' % (' class="on"' if c == channel else '', c)
                    for c in ['general', 'backend', 'deploys', 'ops', 'payments', 'random']) +
            '<div class="dim" style="padding-top:14px">Direct messages</div>' +
            ''.join('<div>%s</div>' % n for n in PEOPLE[:4]))
    msgs = []
    y = used + 50
    while y < p.height + 80:
        who = r.randrange(len(PEOPLE))
        roll = r.random()
        plant = p.fitting(inline_plant, 30, width, mono=False) if roll < 0.45 else None
        if plant:
            lead = esc(r.choice(['here you go: ', 'use this one for staging ', 'new creds -> ', 'try again with ',
                                 'the old one was revoked, this works: ', '']))
            if not is_token(plant):
                text = p.parts(plant)
            elif r.random() < 0.3:
                text = '<code>%s</code>' % p.secret(plant)
            else:
                text = p.secret(plant)
            msgs.append((who, lead + text))
            y += 62
        elif 0.45 <= roll < 0.6:
            lines = []
            for _ in range(r.randint(2, 3)):
                plant = p.fitting(env_line_plant, 30, width)
                if plant:
                    lines.append(esc(plant.env) + '=' + p.secret(plant) if is_token(plant) else p.parts(plant))
            if lines:
                msgs.append((who, 'pasting the env for the worker:<pre class="code">%s</pre>' % '\n'.join(lines)))
                y += 70 + len(lines) * p.mono_px * 1.5
        else:
            text = r.choice([
                lambda: 'deployed %s (%s) to prod' % (p.decoy('version'), p.decoy('sha', p.decoys.sha(short=True))),
                lambda: 'see %s' % p.decoy('public-url'),
                lambda: 'the request id was %s if support asks' % p.decoy('resource-id'),
                lambda: 'rotated it, the dashboard now shows %s' % p.decoy('masked-key'),
                lambda: 'tenant %s is the one failing' % p.decoy('uuid'),
                lambda: 'frontend uses the publishable key %s, that one is fine to share' % p.decoy('publishable-key'),
                lambda: esc(r.choice(['thanks!', 'on it', 'can someone review #%d?' % r.randint(100, 999),
                                      'build is green again', 'lunch?'])),
            ])()
            msgs.append((who, text))
            y += 62
    html_msgs = ''.join(
        '<div class="msg"><div class="avatar" style="background:%s">%s</div><div class="body"><span class="name">%s'
        '</span> <span class="dim">&nbsp;%d:%02d %s</span><div>%s</div></div></div>'
        % (AVATARS[w], PEOPLE[w][0], PEOPLE[w], r.randint(1, 12), r.randint(0, 59), r.choice(['AM', 'PM']), t)
        for w, t in msgs)
    body = ('%s<div class="chat" style="height:calc(100%% - %dpx)"><aside>%s</aside><main><header># %s</header>%s'
            '</main></div>' % (top, used, side, channel, html_msgs))
    return body, '#' + channel


def console(p):
    r = p.rng
    top, used = p.maybe_chrome('https://console.%s.io/iam/users/deploy?tab=security' % r.choice(['acme', 'northwind']),
                               'IAM - Users - deploy')
    sections = []
    y = used + 52 + 60
    aws_id = p.pool.take('cloud.aws.id')
    rows = ['<tr><td class="mono">%s</td><td>ci-deploy</td><td><span class="badge">Active</span></td><td class="dim">'
            '%d days ago</td><td class="dim">2024-0%d-%02d</td></tr>' % (p.secret(aws_id), r.randint(1, 30),
                                                                      r.randint(1, 9), r.randint(1, 28))]
    rows.append('<tr><td class="mono">%s</td><td>laptop</td><td><span class="badge">Inactive</span></td><td class="dim">'
                'never</td><td class="dim">2023-1%d-%02d</td></tr>' % (p.decoy('masked-key', 'AKIA' + '*' * 12 +
                                                                            p.decoys.chars('ABCDEFGHIJKLMNOPQRSTUVWXYZ234567', 4)),
                                                                    r.randint(0, 2), r.randint(1, 28)))
    sections.append('<h2>Access keys (2)</h2><table><tr><th>Access key ID</th><th>Description</th><th>Status</th>'
                    '<th>Last used</th><th>Created</th></tr>%s</table>' % ''.join(rows))
    secret = p.pool.take('cloud.aws.secret')
    sections.append('<div class="card">Copy the AWS secret access key: <span class="mono">%s</span><div class="dim">'
                    'It is shown only once.</div></div>' % p.secret(secret))
    y += 300
    instances = False
    while y < p.height + 80:
        roll = r.random()
        if roll < 0.4 and not instances:
            instances = True
            rows = []
            for _ in range(r.randint(2, 4)):
                ip = p.pool.take('pii.ipv4')
                rows.append('<tr><td>%s-%d</td><td class="mono">%s</td><td class="mono">%s</td><td>%s</td><td class="dim">'
                            '%s</td></tr>' % (r.choice(['api', 'worker', 'db']), r.randint(1, 9),
                                              p.decoy('resource-id', 'i-0' + p.decoys.chars('0123456789abcdef', 16)),
                                              p.secret(ip), r.choice(['running', 'stopped']),
                                              r.choice(['t3.medium', 'm6i.large', 'c7g.xlarge'])))
            sections.append('<h2>Instances</h2><table><tr><th>Name</th><th>Instance ID</th><th>Private IP</th>'
                            '<th>State</th><th>Type</th></tr>%s</table>' % ''.join(rows))
            y += 70 + 40 * len(rows)
        elif roll < 0.85:
            rows = []
            avail = p.width - 220 - 80 - 500
            for _ in range(r.randint(2, 4)):
                plant = p.token_fitting(avail, mono=True)
                if plant is None:
                    continue
                rows.append('<tr><td>%s</td><td class="mono">%s</td><td class="mono dim">%s</td><td class="dim">%s</td>'
                            '</tr>' % (esc(plant.env.lower().replace('_', '-')), p.secret(plant), p.decoy('uuid'),
                                       r.choice(['today', '3 days ago', 'last week'])))
            sections.append('<h2>Secrets</h2><table><tr><th>Name</th><th>Value</th><th>Version</th><th>Changed</th>'
                            '</tr>%s</table>' % ''.join(rows))
            y += 70 + 40 * len(rows)
        else:
            rows = ''.join('<tr><td class="mono">%s</td><td class="dim">2024-0%d-%02d</td><td class="dim">%s</td></tr>'
                           % (p.decoy('sha'), r.randint(1, 9), r.randint(1, 28), r.choice(['never', '2026-01-01']))
                           for _ in range(r.randint(1, 3)))
            sections.append('<h2>Service account keys</h2><table><tr><th>Key ID</th><th>Created</th><th>Expires</th></tr>'
                            '%s</table>' % rows)
            y += 130
    nav = ''.join('<div%s>%s</div>' % (' class="on"' if i == 'Users' else '', i)
                  for i in ['Dashboard', 'Users', 'Roles', 'Policies', 'Instances', 'Secrets', 'Billing'])
    body = ('%s<div class="top"><span class="brand">%s</span><span>eu-west-1</span><span class="links">deploy @ '
            'acme-prod</span></div><div class="layout"><div class="sidenav">%s</div><div class="content"><h1>deploy'
            '</h1><div class="dim">IAM user &middot; created 2023-11-02</div>%s</div></div>'
            % (top, r.choice(BRANDS) + ' Console', nav, ''.join(sections)))
    return body, 'IAM'


def signin(p):
    r = p.rng
    brand = r.choice(BRANDS)
    top, _ = p.maybe_chrome('https://login.%s.io/signin?next=/dashboard' % brand.split()[0].lower(), 'Sign in')

    def field(label, value, plant=None, eye=False):
        # A planted value fills the whole input, so the input itself is the piece.
        attr = ''
        if plant:
            value = plant.secret_text
            attr = ' data-p="%d"' % p.doc.piece(p.doc.item('secret', plant.detector, value), value)
        return '<div class="frow"><label>%s</label><input%s value="%s">%s</div>' % (
            label, attr, esc(value), '<span class="eye">Hide</span>' if eye else '')

    user = r.choice(['maya.chen', 'jonas', 'priya.nair', 'admin'])
    login = ('<div class="form"><h1>Sign in to %s</h1>%s%s<div class="actions"><button>Sign in</button><a>Forgot '
             'password?</a></div></div>' % (esc(brand), field('Email', '%s@%s.io' % (user, brand.split()[0].lower())),
                                           field('Password', None, p.pool.take('gen.password'), eye=True)))
    db = ('<div class="form"><h2>Connect to database</h2>%s%s%s%s%s<div class="actions"><button>Test connection'
          '</button><button class="ghost">Save</button></div></div>'
          % (field('Host', r.choice(['db.internal', 'pg-main.lan', 'localhost'])), field('Port', '5432'),
             field('Database', r.choice(['orders', 'billing', 'app'])), field('User', r.choice(['app', 'postgres'])),
             field('Password', None, p.pool.take('gen.password'), eye=True)))
    token = p.token_fitting(520 - 60 - 124 - 40, mono=False, accept=lambda q: q.detector != 'tok.privatekey')
    api = ('<div class="form"><h2>Connect a service</h2>%s%s<div class="actions"><button>Connect</button></div></div>'
           % (field('Name', r.choice(['GitHub', 'Stripe', 'Slack'])), field(esc(token.label), None, token) if token else field('Token', '')))
    return top + '<div class="forms">%s%s%s</div>' % (login, db, api), 'Sign in'


BUILDERS = {'settings': settings, 'json': json_view, 'editor': editor, 'chat': chat, 'console': console,
            'signin': signin}


def build(kind, page):
    """The body of the page's HTML and its title."""
    return BUILDERS[kind](page)


def document(body, title, theme, ui, mono, page, extra=''):
    with open(os.path.join(HERE, 'page.html')) as f:
        template = string.Template(f.read())
    values = dict(theme)
    values.update(title=esc(title), ui=ui, mono=mono, ui_px=page.ui_px, mono_px=page.mono_px, side_w=page.side_w,
                  line_h=round(page.mono_px * 1.5), body=body, extra=extra)
    return template.substitute(values)


def mask_css(doc, mask):
    """The CSS that turns a page into mask number `mask`: every text invisible on black, each piece
    whose digit in this mask is not 0 in that digit's colour."""
    rules = ['*, *::before, *::after, *::placeholder, html, body { color: transparent !important; '
             '-webkit-text-fill-color: transparent !important; background: #000 !important; '
             'border-color: #000 !important; box-shadow: none !important; text-shadow: none !important; '
             'filter: none !important; opacity: 1 !important; caret-color: transparent !important; '
             'text-decoration-color: transparent !important; outline-color: #000 !important; }']
    groups = {}
    for number in range(1, len(doc.pieces) + 1):
        d = digit(number, mask)
        if d:
            groups.setdefault(d, []).append(number)
    for d, numbers in sorted(groups.items()):
        colour = 'rgb(%d, %d, %d)' % digit_rgb(d)
        rules.append('%s { color: %s !important; -webkit-text-fill-color: %s !important; }' % (
            ', '.join('[data-p="%d"]' % n for n in numbers), colour, colour))
    return '\n'.join(rules)
