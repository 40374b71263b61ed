"""Drives the built `kelvane` as a person would, on a desktop of the test's own.

A `Desktop` is a private Xvfb screen and a private session bus, with the accessibility bus that the
bus starts on demand, a tray watcher (org.kde.StatusNotifierWatcher) and a notification server
(org.freedesktop.Notifications) answered by this process. `Kelvane` starts the application on it
with a home and XDG folders of its own; `Accessibility` finds its windows and controls by accessible
name and role (AT-SPI), presses them and reads them; `Screen` types keys, clicks, closes windows as
a window manager would and takes screenshots; `TrayMenu` drives the tray item's menu over dbusmenu.

Everything started here is a descendant of the test process, which makes itself their subreaper, so
that `Desktop.stop()` can see and end whatever the bus started on demand (the accessibility bus and
its registry) and report anything that would otherwise outlive the test.

Run with /usr/bin/python3: the bindings (python3-gi, python3-pyatspi, python3-xlib) are Debian's.
"""

import contextlib
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import warnings

import gi

gi.require_version('Gio', '2.0')
gi.require_version('GLib', '2.0')
from gi.repository import Gio, GLib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUILD = os.environ.get('KELVANE_BUILD_DIR', os.path.join(ROOT, 'build'))
EXECUTABLE = os.environ.get('KELVANE_EXECUTABLE', os.path.join(BUILD, 'src', 'app', 'kelvane'))
OUTPUT = os.environ.get('KELVANE_E2E_OUTPUT', os.path.join(BUILD, 'e2e'))

APPLICATION_NAME = 'Kelvane'
SCREEN_SIZE = (1920, 1080)


class HarnessError(AssertionError):
    """Something the test waited for did not happen; the message says what."""


# How long a window or control may take to show. Generous: in the sanitizer build, with every other
# test running beside it, opening a window has taken over ten seconds; a window that does show
# costs nothing more.
WINDOW_TIMEOUT = 30


def wait_for(predicate, timeout=10.0, step=0.05, what=None):
    """Returns the predicate's first true value, polling it until `timeout` seconds have passed.

    With `what`, a timeout raises HarnessError naming it; without, it returns the last (false) value.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            if what:
                raise HarnessError('timed out after %.0f s waiting for %s' % (timeout, what))
            return value
        time.sleep(step)


# ---------------------------------------------------------------------------------------------
# Processes

_PR_SET_CHILD_SUBREAPER = 36


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), 'prctl(PR_SET_CHILD_SUBREAPER)')


def _children(pid):
    found = []
    try:
        tasks = os.listdir('/proc/%d/task' % pid)
    except OSError:
        return found
    for task in tasks:
        try:
            with open('/proc/%d/task/%s/children' % (pid, task)) as children:
                found.extend(int(child) for child in children.read().split())
        except OSError:
            continue
    return found


def descendants(pid=None):
    """The live descendants of a process (default: this one), as (pid, command line) pairs."""
    pid = pid or os.getpid()
    found = []
    pending = _children(pid)
    while pending:
        child = pending.pop()
        try:
            with open('/proc/%d/cmdline' % child, 'rb') as cmdline:
                command = cmdline.read().replace(b'\0', b' ').decode(errors='replace').strip()
            with open('/proc/%d/stat' % child) as stat:
                state = stat.read().rsplit(')', 1)[1].split()[0]
        except OSError:
            continue
        if state == 'Z':
            continue
        found.append((child, command))
        pending.extend(_children(child))
    return found


def _reap_orphans():
    """Collects the exit status of adopted orphans (this process is their subreaper)."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def _end(process, timeout):
    """SIGTERM, then SIGKILL after `timeout` seconds. Returns whether it ended on SIGTERM."""
    if process.poll() is not None:
        return True
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout)
        return True
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False


# ---------------------------------------------------------------------------------------------
# The bus side: a tray watcher and a notification server of the test's own

WATCHER_NAME = 'org.kde.StatusNotifierWatcher'
WATCHER_PATH = '/StatusNotifierWatcher'
WATCHER_XML = '''
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg name="service" type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg name="service" type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
'''

NOTIFICATIONS_NAME = 'org.freedesktop.Notifications'
NOTIFICATIONS_PATH = '/org/freedesktop/Notifications'
NOTIFICATIONS_XML = '''
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg name="app_name" type="s" direction="in"/>
      <arg name="replaces_id" type="u" direction="in"/>
      <arg name="app_icon" type="s" direction="in"/>
      <arg name="summary" type="s" direction="in"/>
      <arg name="body" type="s" direction="in"/>
      <arg name="actions" type="as" direction="in"/>
      <arg name="hints" type="a{sv}" direction="in"/>
      <arg name="expire_timeout" type="i" direction="in"/>
      <arg name="id" type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg name="id" type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg name="name" type="s" direction="out"/>
      <arg name="vendor" type="s" direction="out"/>
      <arg name="version" type="s" direction="out"/>
      <arg name="spec_version" type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg name="id" type="u"/><arg name="reason" type="u"/></signal>
    <signal name="ActionInvoked"><arg name="id" type="u"/><arg name="action_key" type="s"/></signal>
  </interface>
</node>
'''

ITEM_INTERFACE = 'org.kde.StatusNotifierItem'
MENU_INTERFACE = 'com.canonical.dbusmenu'


class BusSide(threading.Thread):
    """A connection to the session bus served on a thread of its own (its own GLib main context),
    so that the services answer while the test blocks on AT-SPI or sleeps."""

    def __init__(self, address):
        super().__init__(name='bus-side', daemon=True)
        self.address = address
        self.lock = threading.Lock()
        self.connection = None
        self._context = None
        self._loop = None
        self._ready = threading.Event()
        self._failure = None

    def run(self):
        self._context = GLib.MainContext()
        self._context.push_thread_default()
        try:
            flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                     | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
            self.connection = Gio.DBusConnection.new_for_address_sync(self.address, flags, None, None)
            self._loop = GLib.MainLoop(self._context)
        except GLib.Error as error:
            self._failure = error
            self._ready.set()
            return
        self._ready.set()
        self._loop.run()
        self.connection.close_sync(None)
        self._context.pop_thread_default()

    def start(self):
        super().start()
        self._ready.wait(10)
        if self._failure or not self.connection:
            raise HarnessError('no connection to the session bus: %s' % self._failure)

    def call(self, function, *args):
        """Runs `function(*args)` on the bus thread and returns its result (objects are registered
        there so that their calls are dispatched there)."""
        done = threading.Event()
        result = {}

        def invoke():
            try:
                result['value'] = function(*args)
            except Exception as error:  # handed to the caller below
                result['error'] = error
            done.set()
            return False

        self._context.invoke_full(GLib.PRIORITY_DEFAULT, invoke)
        if not done.wait(10):
            raise HarnessError('the bus thread did not answer')
        if 'error' in result:
            raise result['error']
        return result.get('value')

    def own_name(self, name):
        reply = self.connection.call_sync(
            'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
            GLib.Variant('(su)', (name, 4)), GLib.VariantType('(u)'), Gio.DBusCallFlags.NONE, 5000, None)
        if reply.unpack()[0] not in (1, 4):  # primary owner, or already the owner
            raise HarnessError('could not own %s on the test bus' % name)

    def release_name(self, name):
        self.connection.call_sync(
            'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'ReleaseName',
            GLib.Variant('(s)', (name,)), GLib.VariantType('(u)'), Gio.DBusCallFlags.NONE, 5000, None)

    def stop(self):
        if self._loop:
            self._loop.quit()
        self.join(10)


class StatusNotifierWatcher:
    """The desktop's tray host as the application sees it: it records every item that registers and
    forgets an item whose owner leaves the bus, as a panel does."""

    def __init__(self, bus):
        self.bus = bus
        self.items = []  # {'service', 'sender', 'bus_name', 'path'} of the live registrations
        self.history = []  # every registration, in order, including those gone since
        self._registration = None
        self._subscription = None

    def start(self):
        """Owns the watcher's name; an application started before this sees a watcher arrive late."""
        self.bus.call(self._start)

    def _start(self):
        node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
        self._registration = self.bus.connection.register_object(
            WATCHER_PATH, node.interfaces[0], self._on_call, self._on_get_property, None)
        self._subscription = self.bus.connection.signal_subscribe(
            'org.freedesktop.DBus', 'org.freedesktop.DBus', 'NameOwnerChanged', '/org/freedesktop/DBus',
            None, Gio.DBusSignalFlags.NONE, self._on_name_owner_changed)
        self.bus.own_name(WATCHER_NAME)

    def stop(self):
        """Leaves the bus as a panel that quits does."""
        self.bus.call(self._stop)

    def _stop(self):
        if self._registration is None:
            return
        self.bus.release_name(WATCHER_NAME)
        self.bus.connection.unregister_object(self._registration)
        self.bus.connection.signal_unsubscribe(self._subscription)
        self._registration = None

    def registered(self):
        with self.bus.lock:
            return [dict(item) for item in self.items]

    def _on_call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == 'RegisterStatusNotifierItem':
            service = parameters.unpack()[0]
            # An item names either its bus name (at /StatusNotifierItem) or its object path.
            if service.startswith('/'):
                item = {'service': service, 'sender': sender, 'bus_name': sender, 'path': service}
            else:
                item = {'service': service, 'sender': sender, 'bus_name': service,
                        'path': '/StatusNotifierItem'}
            with self.bus.lock:
                self.items = [known for known in self.items if known['service'] != service]
                self.items.append(item)
                self.history.append(dict(item))
            connection.emit_signal(None, WATCHER_PATH, WATCHER_NAME, 'StatusNotifierItemRegistered',
                                   GLib.Variant('(s)', (service,)))
            invocation.return_value(None)
        elif method == 'RegisterStatusNotifierHost':
            invocation.return_value(None)
        else:
            invocation.return_dbus_error('org.freedesktop.DBus.Error.UnknownMethod', method)

    def _on_get_property(self, connection, sender, path, interface, name):
        if name == 'RegisteredStatusNotifierItems':
            with self.bus.lock:
                return GLib.Variant('as', [item['service'] for item in self.items])
        if name == 'IsStatusNotifierHostRegistered':
            return GLib.Variant('b', True)
        if name == 'ProtocolVersion':
            return GLib.Variant('i', 0)
        return None

    def _on_name_owner_changed(self, connection, sender, path, interface, signal_name, parameters):
        name, _, new_owner = parameters.unpack()
        if new_owner:
            return
        with self.bus.lock:
            gone = [item for item in self.items if name in (item['sender'], item['bus_name'])]
            self.items = [item for item in self.items if item not in gone]
        for item in gone:
            connection.emit_signal(None, WATCHER_PATH, WATCHER_NAME, 'StatusNotifierItemUnregistered',
                                   GLib.Variant('(s)', (item['service'],)))


class NotificationServer:
    """The desktop's notification server: records what is posted and can invoke an action, as a
    person clicking a notification's button does."""

    CLOSED_EXPIRED, CLOSED_DISMISSED, CLOSED_BY_CALL = 1, 2, 3

    def __init__(self, bus, capabilities=('actions', 'body')):
        self.bus = bus
        self.capabilities = list(capabilities)
        self.posted = []  # every Notify call: {'id', 'sender', 'app_name', 'summary', 'body', ...}
        self.closed = []  # ids closed by CloseNotification
        self._next_id = 1
        self._registration = None

    def start(self):
        self.bus.call(self._start)

    def _start(self):
        node = Gio.DBusNodeInfo.new_for_xml(NOTIFICATIONS_XML)
        self._registration = self.bus.connection.register_object(
            NOTIFICATIONS_PATH, node.interfaces[0], self._on_call, None, None)
        self.bus.own_name(NOTIFICATIONS_NAME)

    def notifications(self):
        with self.bus.lock:
            return [dict(posted) for posted in self.posted]

    def invoke_action(self, notification_id, action_key):
        """What a click on one of the notification's buttons sends; the notification then closes."""
        self.bus.connection.emit_signal(None, NOTIFICATIONS_PATH, NOTIFICATIONS_NAME, 'ActionInvoked',
                                        GLib.Variant('(us)', (notification_id, action_key)))
        self.bus.connection.emit_signal(None, NOTIFICATIONS_PATH, NOTIFICATIONS_NAME, 'NotificationClosed',
                                        GLib.Variant('(uu)', (notification_id, self.CLOSED_DISMISSED)))

    def _on_call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == 'GetCapabilities':
            invocation.return_value(GLib.Variant('(as)', (self.capabilities,)))
        elif method == 'GetServerInformation':
            invocation.return_value(GLib.Variant('(ssss)', ('kelvane-e2e', 'Kelvane tests', '1.0', '1.2')))
        elif method == 'Notify':
            app_name, replaces_id, app_icon, summary, body, actions, hints, timeout = parameters.unpack()
            with self.bus.lock:
                if replaces_id:
                    notification_id = replaces_id
                else:
                    notification_id = self._next_id
                    self._next_id += 1
                self.posted.append({
                    'id': notification_id, 'sender': sender, 'app_name': app_name, 'app_icon': app_icon,
                    'summary': summary, 'body': body, 'hints': hints, 'expire_timeout': timeout,
                    # The actions come as key, label pairs.
                    'actions': dict(zip(actions[0::2], actions[1::2])),
                })
            invocation.return_value(GLib.Variant('(u)', (notification_id,)))
        elif method == 'CloseNotification':
            notification_id = parameters.unpack()[0]
            with self.bus.lock:
                self.closed.append(notification_id)
            connection.emit_signal(None, NOTIFICATIONS_PATH, NOTIFICATIONS_NAME, 'NotificationClosed',
                                   GLib.Variant('(uu)', (notification_id, self.CLOSED_BY_CALL)))
            invocation.return_value(None)
        else:
            invocation.return_dbus_error('org.freedesktop.DBus.Error.UnknownMethod', method)


class TrayMenu:
    """The tray item's context menu, driven as a panel does: over com.canonical.dbusmenu (the
    item's ContextMenu call does not show Qt's menu)."""

    def __init__(self, connection, item):
        self.connection = connection
        self.bus_name = item['bus_name']
        self.item_path = item['path']
        menu = self._call(self.item_path, 'org.freedesktop.DBus.Properties', 'Get',
                          GLib.Variant('(ss)', (ITEM_INTERFACE, 'Menu')))
        self.path = menu[0]

    def _call(self, path, interface, method, parameters=None):
        reply = self.connection.call_sync(self.bus_name, path, interface, method, parameters, None,
                                          Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack() if reply is not None else None

    def layout(self):
        """The menu as a tree of {'id', 'label', 'enabled', 'visible', 'type', 'children'}; labels
        without their mnemonic underscores."""
        with contextlib.suppress(GLib.Error):  # AboutToShow is optional for a menu
            self._call(self.path, MENU_INTERFACE, 'AboutToShow', GLib.Variant('(i)', (0,)))
        _, root = self._call(self.path, MENU_INTERFACE, 'GetLayout',
                             GLib.Variant('(iias)', (0, -1, [])))

        def node(entry):
            item_id, properties, children = entry
            label = properties.get('label', '')
            return {
                'id': item_id,
                'label': label.replace('__', '\0').replace('_', '').replace('\0', '_'),
                'enabled': properties.get('enabled', True),
                'visible': properties.get('visible', True),
                'type': properties.get('type', 'standard'),
                'children': [node(child) for child in children],
            }

        return node(root)

    def labels(self):
        """The labels of the visible entries at the top of the menu, in order."""
        return [entry['label'] for entry in self.layout()['children']
                if entry['visible'] and entry['type'] != 'separator']

    def click(self, label):
        """Clicks the visible entry with this label (anywhere in the menu)."""
        def find(entry):
            if entry['visible'] and entry['label'] == label and entry['id'] != 0:
                return entry
            for child in entry['children']:
                found = find(child)
                if found:
                    return found
            return None

        entry = find(self.layout())
        if not entry:
            raise HarnessError('no tray menu entry %r' % label)
        if not entry['enabled']:
            raise HarnessError('the tray menu entry %r is disabled' % label)
        self._call(self.path, MENU_INTERFACE, 'Event',
                   GLib.Variant('(isvu)', (entry['id'], 'clicked', GLib.Variant('i', 0), 0)))


# ---------------------------------------------------------------------------------------------
# The desktop

class Desktop:
    """A private X screen and session bus, with the test's tray watcher and notification server.

    Use as a context manager, or call start() and stop(). One per test process: the accessibility
    client library reads the bus address once, so the process's environment points at this desktop.
    """

    def __init__(self, name, watcher=True, notifications=True):
        self.name = name
        self.output = os.path.join(OUTPUT, name)
        self.start_watcher = watcher
        self.start_notifications = notifications
        self.root = None
        self.display = None
        self.bus_address = None
        self.bus = None
        self.watcher = None
        self.notifications = None
        self.leftovers = []  # processes that had to be killed at stop(), as (pid, command line)
        self._xvfb = None
        self._dbus = None
        self._accessibility = None
        self._client = None
        self._trays = []

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        _become_subreaper()
        shutil.rmtree(self.output, ignore_errors=True)
        os.makedirs(self.output)
        self.root = tempfile.mkdtemp(prefix='kelvane-e2e-')
        self.runtime = os.path.join(self.root, 'runtime')
        os.mkdir(self.runtime, 0o700)
        try:
            self._start_x()
            self._start_bus()
            self.bus = BusSide(self.bus_address)
            self.bus.start()
            self.watcher = StatusNotifierWatcher(self.bus)
            self.notifications = NotificationServer(self.bus)
            if self.start_watcher:
                self.watcher.start()
            if self.start_notifications:
                self.notifications.start()
        except BaseException:
            self.stop()
            raise

    def environment(self):
        """The session's environment: what every process on this desktop starts with."""
        env = dict(os.environ)
        for name in ('WAYLAND_DISPLAY', 'XDG_CURRENT_DESKTOP', 'XDG_SESSION_TYPE', 'SESSION_MANAGER',
                     'AT_SPI_BUS_ADDRESS', 'XAUTHORITY', 'DBUS_SYSTEM_BUS_ADDRESS', 'QT_QPA_PLATFORM',
                     'QT_QPA_PLATFORMTHEME', 'QT_ACCESSIBILITY', 'NO_AT_BRIDGE', 'DESKTOP_SESSION'):
            env.pop(name, None)
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, LC_ALL='C.UTF-8',
                   HOME=os.path.join(self.root, 'session-home'))
        if self.bus_address:
            env['DBUS_SESSION_BUS_ADDRESS'] = self.bus_address
        return env

    def _start_x(self):
        read, write = os.pipe()
        log = open(os.path.join(self.output, 'Xvfb.log'), 'wb')
        self._xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '%dx%dx24' % SCREEN_SIZE, '-nolisten', 'tcp',
             '-noreset'],
            pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        os.close(write)
        log.close()
        number = self._read_line(read, 'Xvfb to choose a display')
        self.display = ':' + number

    def _start_bus(self):
        read, write = os.pipe()
        log = open(os.path.join(self.output, 'dbus-daemon.log'), 'wb')
        os.makedirs(os.path.join(self.root, 'session-home'))
        # The bus starts the accessibility bus on demand, with the session's environment.
        self._dbus = subprocess.Popen(
            ['dbus-daemon', '--session', '--nofork', '--nopidfile', '--print-address=%d' % write],
            pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            env=self.environment())
        os.close(write)
        log.close()
        self.bus_address = self._read_line(read, 'the session bus to start')
        # This process is a client of the desktop too (AT-SPI, the tray menu).
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                          XDG_RUNTIME_DIR=self.runtime)
        os.environ.pop('AT_SPI_BUS_ADDRESS', None)

    @staticmethod
    def _read_line(fd, what):
        data = b''
        deadline = time.monotonic() + 20
        os.set_blocking(fd, False)
        try:
            while not data.endswith(b'\n'):
                if time.monotonic() > deadline:
                    raise HarnessError('timed out waiting for ' + what)
                try:
                    chunk = os.read(fd, 256)
                except BlockingIOError:
                    time.sleep(0.02)
                    continue
                if not chunk:
                    raise HarnessError('no answer while waiting for ' + what)
                data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    @property
    def accessibility(self):
        if self._accessibility is None:
            self._accessibility = Accessibility()
        return self._accessibility

    @property
    def screen(self):
        return Screen(self.display, self.output)

    def client(self):
        """A connection of the test's own for calls into the application (the tray menu)."""
        if self._client is None:
            flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                     | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
            self._client = Gio.DBusConnection.new_for_address_sync(self.bus_address, flags, None, None)
        return self._client

    def start_xembed_tray(self):
        """A plain X11 system tray (trayer, which needs no window manager), for a desktop without a
        StatusNotifierWatcher; it ends with the desktop."""
        log = open(os.path.join(self.output, 'trayer.log'), 'wb')
        tray = subprocess.Popen(['trayer', '--edge', 'top', '--align', 'right', '--widthtype', 'request',
                                 '--height', '24', '--transparent', 'false'],
                                env=self.environment(), stdout=log, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL)
        log.close()
        self._trays.append(tray)
        return tray

    def process_of(self, bus_name):
        """The pid of the process that owns a bus name."""
        reply = self.client().call_sync(
            'org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'GetConnectionUnixProcessID', GLib.Variant('(s)', (bus_name,)), GLib.VariantType('(u)'),
            Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def tray_menu(self, item=None):
        """The menu of a registered tray item (default: the one registered last)."""
        if item is None:
            items = wait_for(self.watcher.registered, 10, what='a tray item to register')
            item = items[-1]
        return TrayMenu(self.client(), item)

    def tray_item_property(self, name, item=None):
        """A property of a registered tray item (default: the one registered last)."""
        if item is None:
            item = wait_for(self.watcher.registered, 10, what='a tray item to register')[-1]
        reply = self.client().call_sync(
            item['bus_name'], item['path'], 'org.freedesktop.DBus.Properties', 'Get',
            GLib.Variant('(ss)', (ITEM_INTERFACE, name)), None, Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def stop(self):
        """Ends the desktop and everything started on it; what had to be killed is in `leftovers`."""
        if self._client is not None:
            with contextlib.suppress(GLib.Error):
                self._client.close_sync(None)
            self._client = None
        for tray in self._trays:
            _end(tray, 5)
        self._trays = []
        if self.bus is not None:
            self.bus.stop()
            self.bus = None
        if self._dbus is not None:
            _end(self._dbus, 10)
        if self._xvfb is not None:
            _end(self._xvfb, 10)
        # Services the bus started on demand leave on their own once it is gone; give them a moment.
        wait_for(lambda: not descendants(), 5)
        self.leftovers = descendants()
        for pid, _ in self.leftovers:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
        wait_for(lambda: not descendants(), 5)
        _reap_orphans()
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None


# ---------------------------------------------------------------------------------------------
# The application

class Kelvane:
    """The built application on a desktop, started as a user starts it, with a profile (home and
    XDG folders) of its own. A profile can be handed to a later launch to start with the same
    preferences and Journal."""

    def __init__(self, desktop, profile=None, environment=None, arguments=()):
        self.desktop = desktop
        self.profile = profile or tempfile.mkdtemp(prefix='profile-', dir=desktop.root)
        self.home = os.path.join(self.profile, 'home')
        self.screenshots = os.path.join(self.home, 'Pictures', 'Screenshots')
        self.config = os.path.join(self.profile, 'config')
        self.data = os.path.join(self.profile, 'data')
        self.cache = os.path.join(self.profile, 'cache')
        self.journal = os.path.join(self.data, 'Kelvane', 'Journal')
        for folder in (self.screenshots, self.config, self.data, self.cache):
            os.makedirs(folder, exist_ok=True)
        self.extra_environment = dict(environment or {})
        self.arguments = list(arguments)
        self.process = None
        self.log_path = None
        self._log = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    @property
    def pid(self):
        return self.process.pid

    def start(self):
        if not os.access(EXECUTABLE, os.X_OK):
            raise HarnessError('missing %s: build the target kelvane first' % EXECUTABLE)
        env = self.desktop.environment()
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data,
                   XDG_CACHE_HOME=self.cache, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
        env.update(self.extra_environment)
        index = 1
        while os.path.exists(os.path.join(self.desktop.output, 'kelvane-%d.log' % index)):
            index += 1
        self.log_path = os.path.join(self.desktop.output, 'kelvane-%d.log' % index)
        self._log = open(self.log_path, 'wb')
        self.process = subprocess.Popen([EXECUTABLE] + self.arguments, env=env, stdout=self._log,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def log(self):
        """What the application wrote so far (for failure messages)."""
        if not self.log_path:
            return ''
        with open(self.log_path, 'rb') as log:
            return log.read().decode(errors='replace')

    def stop(self, timeout=15, expect=0):
        """Ends the application as the session does at logout (SIGTERM), or collects the exit status
        of one that ended on its own, and returns it. Raises HarnessError when it had to be killed or
        ended with another status than `expect` (None: any): a crash, or a sanitizer's report at
        exit, fails the test that ends it."""
        if self.process is None:
            return None
        ended = _end(self.process, timeout)
        if self._log:
            self._log.close()
            self._log = None
        if not ended:
            raise HarnessError('kelvane did not end within %d s of SIGTERM and was killed' % timeout)
        status = self.process.returncode
        if expect is not None and status != expect:
            raise HarnessError('kelvane ended with status %d, not %d; the end of its log:\n%s'
                               % (status, expect, self.log()[-4000:]))
        return status

    def watches_screenshots(self):
        """Whether the process holds an inotify watch on the screenshot folder (its fdinfo lists the
        folder's inode)."""
        inode = 'ino:%x ' % os.stat(self.screenshots).st_ino
        fdinfo = '/proc/%d/fdinfo' % self.pid
        try:
            names = os.listdir(fdinfo)
        except OSError:
            return False
        for name in names:
            with contextlib.suppress(OSError), open(os.path.join(fdinfo, name)) as info:
                if inode in info.read():
                    return True
        return False

    def resident_kb(self):
        with open('/proc/%d/status' % self.pid) as status:
            for line in status:
                if line.startswith('VmRSS:'):
                    return int(line.split()[1])
        return 0


def finished_setup_profile(desktop, appearance=None):
    """A new profile whose setup is done, so that no Setup window opens at launch, in the given
    appearance (the settings' raw value) or the default one."""
    profile = tempfile.mkdtemp(prefix='profile-', dir=desktop.root)
    folder = os.path.join(profile, 'config', 'Kelvane')
    os.makedirs(folder)
    with open(os.path.join(folder, 'Kelvane.conf'), 'w') as settings:
        settings.write('[General]\nhasFinishedSetup=true\n')
        if appearance:
            settings.write('appearance=%s\n' % appearance)
    return profile


# ---------------------------------------------------------------------------------------------
# Accessibility (AT-SPI)

class Accessibility:
    """The AT-SPI registry as a screen reader sees it. Created after the desktop's environment is in
    place: the client library reads the bus address once."""

    def __init__(self):
        with warnings.catch_warnings():
            # GObject introspection's importer predates Python's exec_module; nothing to act on.
            warnings.simplefilter('ignore', ImportWarning)
            import pyatspi  # noqa: PLC0415 (needs the desktop's environment first)
        self.pyatspi = pyatspi
        self.desktop = pyatspi.Registry.getDesktop(0)

    def application(self, pid, name=APPLICATION_NAME, timeout=20):
        """Waits until the process with this pid is registered under `name`, and returns it."""
        def find():
            for index in range(self.desktop.childCount):
                with contextlib.suppress(Exception):
                    app = self.desktop.getChildAtIndex(index)
                    if app is not None and app.get_process_id() == pid:
                        return app if app.name == name else None
            return None

        return wait_for(find, timeout, 0.1, what='%s (pid %d) on the accessibility registry' % (name, pid))

    def registered_names(self):
        names = []
        for index in range(self.desktop.childCount):
            with contextlib.suppress(Exception):
                app = self.desktop.getChildAtIndex(index)
                if app is not None:
                    names.append((app.name, app.get_process_id()))
        return names

    def _role(self, role):
        if role is None or not isinstance(role, str):
            return role
        return getattr(self.pyatspi, 'ROLE_' + role.upper().replace(' ', '_'))

    def frames(self, app, showing=True):
        """The application's top-level windows: its direct children on the registry, whatever their
        role (see `is_window_role`); with `showing`, only those on screen."""
        found = []
        app.clearCache()
        for index in range(app.childCount):
            with contextlib.suppress(Exception):
                child = app.getChildAtIndex(index)
                if child is None:
                    continue
                if showing and not child.getState().contains(self.pyatspi.STATE_SHOWING):
                    continue
                found.append(child)
        return found

    def is_window_role(self, control):
        """Whether a screen reader announces it as a window (a frame or dialog, not a bare pane)."""
        return control.getRole() in (self.pyatspi.ROLE_FRAME, self.pyatspi.ROLE_DIALOG,
                                     self.pyatspi.ROLE_WINDOW)

    def frame_names(self, app, showing=True):
        return sorted(frame.name for frame in self.frames(app, showing))

    def frame(self, app, name, timeout=WINDOW_TIMEOUT):
        """Waits for a showing top-level window with this title."""
        found = wait_for(lambda: next((f for f in self.frames(app) if f.name == name), None), timeout)
        if not found:
            raise HarnessError('no window %r; showing: %s' % (name, self.frame_names(app)))
        return found

    def wait_for_frames(self, app, names, timeout=WINDOW_TIMEOUT):
        """Waits until exactly these windows are showing (any order)."""
        want = sorted(names)
        if wait_for(lambda: self.frame_names(app) == want, timeout):
            return
        raise HarnessError('windows showing: %s; expected %s' % (self.frame_names(app), want))

    def find_all(self, root, name=None, role=None, showing=True):
        """Every descendant matching the accessible name and role (a ROLE_ constant or its name, such
        as 'push button')."""
        role = self._role(role)
        matches = []

        def visit(node, depth):
            if depth > 64:
                return
            node.clearCache()
            for index in range(node.childCount):
                child = None
                with contextlib.suppress(Exception):
                    child = node.getChildAtIndex(index)
                if child is None:
                    continue
                if ((name is None or child.name == name) and (role is None or child.getRole() == role)
                        and (not showing or child.getState().contains(self.pyatspi.STATE_SHOWING))):
                    matches.append(child)
                visit(child, depth + 1)

        visit(root, 0)
        return matches

    def find(self, root, name=None, role=None, timeout=WINDOW_TIMEOUT):
        """Waits for one descendant with this accessible name and role."""
        return wait_for(lambda: next(iter(self.find_all(root, name, role)), None), timeout,
                        what='a control named %r with role %r' % (name, role))

    def press(self, control):
        """Presses a control through its accessible action, as a screen reader does."""
        action = control.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        for wanted in ('Press', 'press', 'click', 'Toggle', 'toggle', 'SetFocus'):
            if wanted in names:
                action.doAction(names.index(wanted))
                return
        if not names:
            raise HarnessError('%r has no action to press' % control.name)
        action.doAction(0)

    def text(self, control):
        """A label's or field's text: its Text interface where it has one, else its name."""
        with contextlib.suppress(NotImplementedError):
            text = control.queryText()
            return text.getText(0, -1)
        return control.name

    def extents(self, control):
        """(x, y, width, height) on the screen."""
        box = control.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def states(self, control):
        return {self.pyatspi.stateToString(state) for state in control.getState().getStates()}


# ---------------------------------------------------------------------------------------------
# The X screen: keys, pointer, window-manager actions, screenshots

class Screen:
    def __init__(self, display, output):
        self.display = display
        self.output = output

    def _xdotool(self, *args):
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(['xdotool'] + [str(arg) for arg in args], env=env, check=True, timeout=20,
                       stdout=subprocess.DEVNULL)

    def key(self, keys, window=None):
        """Types a key combination (xdotool's names: 'ctrl+comma', 'Escape'), to `window` (an X
        window id, focused first) or to whatever has the focus."""
        if window is not None:
            self.focus(window)
        self._xdotool('key', '--clearmodifiers', keys)

    def type(self, text):
        self._xdotool('type', '--delay', 20, text)

    def click(self, x, y, button=1):
        self._xdotool('mousemove', '--sync', x, y, 'click', button)

    def double_click(self, x, y):
        self._xdotool('mousemove', '--sync', x, y, 'click', '--repeat', 2, '--delay', 80, 1)

    def click_center(self, extents, button=1):
        x, y, width, height = extents
        self.click(x + width // 2, y + height // 2, button)

    def focus(self, window):
        # Without a window manager, focus is given as a window manager would: XSetInputFocus.
        self._xdotool('windowfocus', '--sync', window)

    def _x(self):
        from Xlib import display  # noqa: PLC0415
        return display.Display(self.display)

    def windows(self, pid=None, title=None):
        """The mapped top-level X windows, as (window id, title), of a process and/or with a title,
        in stacking order (the topmost last)."""
        from Xlib import X, error  # noqa: PLC0415
        connection = self._x()
        try:
            root = connection.screen().root
            pid_atom = connection.intern_atom('_NET_WM_PID')
            name_atom = connection.intern_atom('_NET_WM_NAME')
            utf8 = connection.intern_atom('UTF8_STRING')
            found = []
            for window in root.query_tree().children:
                try:
                    if window.get_attributes().map_state != X.IsViewable:
                        continue
                    owner = window.get_full_property(pid_atom, X.AnyPropertyType)
                    name = window.get_full_property(name_atom, utf8)
                except error.XError:
                    continue
                window_pid = owner.value[0] if owner else None
                window_title = name.value.decode() if name else (window.get_wm_name() or '')
                if pid is not None and window_pid != pid:
                    continue
                if title is not None and window_title != title:
                    continue
                found.append((window.id, window_title))
            return found
        finally:
            connection.close()

    def embedded_windows(self, window, pid):
        """The windows of a process inside `window` at any depth, as an XEmbed tray holds its
        icons."""
        from Xlib import X, error  # noqa: PLC0415
        connection = self._x()
        try:
            pid_atom = connection.intern_atom('_NET_WM_PID')
            found = []
            pending = [connection.create_resource_object('window', window)]
            while pending:
                try:
                    children = pending.pop().query_tree().children
                except error.XError:
                    continue
                for child in children:
                    pending.append(child)
                    try:
                        owner = child.get_full_property(pid_atom, X.AnyPropertyType)
                    except error.XError:
                        continue
                    if owner and owner.value[0] == pid:
                        found.append(child.id)
            return found
        finally:
            connection.close()

    def window(self, title, pid=None, timeout=WINDOW_TIMEOUT):
        """Waits for the mapped top-level X window with this title and returns its id."""
        found = wait_for(lambda: self.windows(pid, title), timeout, what='the X window %r' % title)
        return found[0][0]

    def topmost(self, pid=None):
        """The title of the topmost mapped window (of a process), or None."""
        found = self.windows(pid)
        return found[-1][1] if found else None

    def raise_window(self, window):
        self._xdotool('windowraise', window)

    def close(self, window):
        """Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW)."""
        from Xlib import X, protocol  # noqa: PLC0415
        connection = self._x()
        try:
            target = connection.create_resource_object('window', window)
            protocols = connection.intern_atom('WM_PROTOCOLS')
            delete = connection.intern_atom('WM_DELETE_WINDOW')
            event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                                 data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            target.send_event(event, event_mask=X.NoEventMask)
            # A round trip, not a flush: closing the connection right after a flush lost the
            # message now and then under load.
            connection.sync()
        finally:
            connection.close()

    def screenshot(self, name):
        """The whole X screen to `<output>/<name>.png`; returns the path."""
        path = os.path.join(self.output, name + '.png')
        subprocess.run(['/usr/bin/import', '-display', self.display, '-window', 'root', path], check=True,
                       timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path


# ---------------------------------------------------------------------------------------------
# Screenshots to catch

FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf'


def render_screenshot(path, lines, size=(1400, 330)):
    """A terminal-like screenshot (large dark monospace text on white) written to `path`, a PNG."""
    command = ['/usr/bin/convert', '-size', '%dx%d' % size, 'xc:white', '-font', FONT, '-pointsize', '40',
               '-fill', '#282828']
    for index, line in enumerate(lines):
        command += ['-annotate', '+40+%d' % (80 + index * 90), line]
    command.append('png:' + path)
    subprocess.run(command, check=True, timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


# render_screenshot's geometry: 40-point DejaVu Sans Mono is 24 pixels a character; line i has its
# baseline at y = 80 + 90 i, its capitals reaching 30 pixels above it.
CHARACTER_WIDTH = 24


def text_box(line, column, length):
    """Where render_screenshot draws `length` characters from `column` of line `line`, as
    (x, y, width, height)."""
    baseline = 80 + line * 90
    return (40 + column * CHARACTER_WIDTH, baseline - 30, length * CHARACTER_WIDTH, 38)


def _pixels(path, box):
    x, y, width, height = box
    raw = subprocess.run(['/usr/bin/convert', path, '-crop', '%dx%d+%d+%d' % (width, height, x, y), '+repage',
                          '-depth', '8', 'rgb:-'], stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True,
                         timeout=30).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def ink_left(original, clean, box, tolerance=8):
    """What of a secret drawn in `box` (x, y, width, height) of the image file `original` the image
    file `clean` still shows: '' when it is covered, else a description.

    The whole box is judged, so a cover that leaves part of the secret readable is caught. A pixel
    is left when no channel moved by more than `tolerance` and it shows something: it is neither the
    original's background nor the cover's own colour (the clean box's most common: a black cover over
    black text hides it all the same), or it keeps an edge of the original with a neighbour left as
    well (a glyph's outline). In a box of one colour every pixel must change (support/CoverCheck.h
    is the same check for the C++ tests)."""
    before = _pixels(original, box)
    after = _pixels(clean, box)
    if len(before) != len(after) or not before:
        return 'the box %r is not in both images' % (box,)

    def near(a, b):
        return all(abs(p - q) <= tolerance for p, q in zip(a, b))

    def most_common(pixels):
        counts = {}
        for pixel in pixels:
            counts[pixel] = counts.get(pixel, 0) + 1
        return max(counts, key=counts.get)

    background = most_common(before)
    cover = most_common(after)
    # Over a box of one colour there is nothing a cover's colour could explain: all of it must change.
    flat = all(near(pixel, background) for pixel in before)
    width, height = box[2], box[3]
    kept = [near(was, now) for was, now in zip(before, after)]

    def kept_edge(index, x, y):
        # An edge two pixels of one cover colour cannot have between them, kept on both sides.
        if not (0 <= x < width and 0 <= y < height):
            return False
        other = y * width + x
        return kept[other] and any(abs(p - q) > 3 * tolerance for p, q in zip(before[index], before[other]))

    left = []
    for index in range(len(before)):
        if not kept[index]:
            continue
        x, y = index % width, index // width
        kept_ink = not near(before[index], background) and not near(after[index], cover)
        if flat or kept_ink or any(kept_edge(index, x + dx, y + dy)
                                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            left.append(index)
    if not left:
        return ''
    columns = [box[0] + index % width for index in left]
    return '%d pixels of the box %r are left as they were, at x %d to %d' % (
        len(left), box, min(columns), max(columns))


# An AWS access key ID of the live format, joined here so that no file holds it whole.
AWS_KEY = 'AKIA' + 'Z7XQ2NPLW4TBKD3R'
# Where drop_secret_screenshot's picture shows it.
AWS_KEY_BOX = text_box(1, len('key = '), len(AWS_KEY))


def drop_secret_screenshot(kelvane, name='Screenshot from 2026-05-04 10-11-12.png'):
    """Drops a screenshot showing AWS_KEY into the application's screenshot folder once it watches
    it; returns the screenshot's path and its original bytes."""
    wait_for(kelvane.watches_screenshots, 30, what='the application to watch %s' % kelvane.screenshots)
    source = os.path.join(kelvane.profile, 'aws-notes.png')
    render_screenshot(source, ['$ cat ~/.aws/notes', 'key = ' + AWS_KEY, 'region = eu-west-1'])
    with open(source, 'rb') as image:
        original = image.read()
    return drop_screenshot(kelvane.screenshots, name, source), original


def drop_screenshot(folder, name, source):
    """Writes a screenshot into the folder in place, as a screenshot tool or `cp` does (a rename
    into the folder would reach the watcher as another kind of event)."""
    path = os.path.join(folder, name)
    with open(source, 'rb') as image, open(path, 'wb') as shot:
        shot.write(image.read())
    return path
