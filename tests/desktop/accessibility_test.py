#!/usr/bin/python3
"""The program as a screen reader meets it, through the Linux accessibility stack alone.

Starts the built program in a copy of the content folder and, as Orca would, reads and
drives it only through AT-SPI (pyatspi, the library Orca is written with): the actions,
the Text and Value interfaces, and key events that the accessibility registry makes.
No clicks, no window-system tools.

- Walks every window a pupil meets (the splash, the main window, the measures, the solid
  view, the test and its results, the textbook, About): every object that shows and takes
  the focus or holds a value has a role and a name. Prints the counts of each window.
- Draws a three-point profile on the surface by the keyboard cursor, revolves it and reads
  the shape and the body's vertex count back; takes test 1 to its grade; reads the text of
  the three textbook pages.

Fails within seconds when the program does not come up, ends, stops answering or shows a
message box.
Usage (on an X server with the accessibility bus: on_x_server, on_accessibility_bus):
    accessibility_test.py PROGRAM CONTENT_FOLDER"""
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as missing:
    print(f'accessibility_test: python3-pyatspi is not installed for {sys.executable} '
          f'(scripts/install-deps): {missing}', file=sys.stderr)
    sys.exit(2)

# Generous for a loaded machine, short beside the suite's limit for this test.
STEP_SECONDS = 15
WHOLE_RUN_SECONDS = 100
POLL_SECONDS = 0.05
CALL_MILLISECONDS = 5000

# The keys the surface's cursor moves by (X keysyms).
KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN = 0xff51, 0xff52, 0xff53, 0xff54

# The profile, in grid nodes from the surface's centre (right, up): a right triangle with
# legs 3 and 4 whose leg of 4 lies on the vertical axis, so that its sweep about OZ is a cone.
PROFILE_NODES = [(3, 0), (0, 4), (0, 0)]

# A filler or an unknown object says nothing of what it is.
NO_ROLE = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}


class Failure(Exception):
    pass


class Program:
    """The program under test, started in a copy of the content, and its accessible tree."""

    def __init__(self, executable, content):
        self.folder = tempfile.mkdtemp(prefix='zl_accessibility_')
        try:
            work = os.path.join(self.folder, 'content')
            shutil.copytree(content, work)
            self.process = subprocess.Popen([os.path.abspath(executable)], cwd=work)
        except OSError as error:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise Failure(f'the program does not start: {error}')
        self.app = None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def check(self):
        """Fails at once when the program has ended or shows a message box."""
        code = self.process.poll()
        if code is not None:
            raise Failure(f'the program ended with exit code {code}')
        if self.app is None:
            return
        for window in children(self.app):
            if is_showing(window) and is_message_box(window):
                raise Failure(f'a message box came up: {window.name!r}: {all_text(window)!r}')

    def wait(self, what, condition, seconds=STEP_SECONDS):
        """What condition() returns once it is true; checks the program at every look."""
        end = time.monotonic() + seconds
        while True:
            self.check()
            try:
                found = condition()
            except (GLib.Error, LookupError) as error:
                # An object that went away between two calls: look again.
                found = None
                last_error = error
            else:
                last_error = None
            if found:
                return found
            if time.monotonic() > end:
                detail = f' ({last_error})' if last_error else ''
                raise Failure(f'{what}: not within {seconds} s{detail}')
            time.sleep(POLL_SECONDS)

    def come_up(self):
        def registered():
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == self.process.pid:
                    return app
            return None
        self.app = self.wait('the program on the accessibility bus', registered, seconds=20)
        # Every read goes to the program: what it says now, not what was said before.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def window(self, name):
        return self.wait(f'the window "{name}" on the screen', lambda: self.find_window(name))

    def find_window(self, name):
        for window in children(self.app):
            if window.name == name and is_showing(window):
                return window
        return None

    def act(self, accessible, action):
        """Runs an action of an object, as a screen reader's command would."""
        actions = accessible.queryAction()
        for i in range(actions.nActions):
            if actions.getName(i) == action:
                try:
                    actions.doAction(i)
                except GLib.Error as error:
                    # Qt answers when the action is done: an action that shows a modal box does
                    # not answer while the box is up.
                    self.check()
                    raise Failure(f'{action} on {describe(accessible)}: {error}')
                return
        names = [actions.getName(i) for i in range(actions.nActions)]
        raise Failure(f'{describe(accessible)} has no action {action} (only {names})')

    def menu_command(self, name):
        """Runs a command of the main window's menus by its item's Press action."""
        main = self.window('Стереометрія: Зорелад')
        item = find(main, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == name)
        if item is None:
            raise Failure(f'no menu item "{name}"')
        self.act(item, 'Press')


def children(accessible):
    return [c for c in (accessible.getChildAtIndex(i) for i in range(accessible.childCount)) if c is not None]


def states(accessible):
    return accessible.getState()


def is_showing(accessible):
    return states(accessible).contains(pyatspi.STATE_SHOWING)


def is_message_box(window):
    # Qt's message boxes read as alerts; ours carry the program's title.
    return window.getRole() == pyatspi.ROLE_ALERT or (window.getRole() == pyatspi.ROLE_DIALOG
                                                      and window.name == 'Зорелад')


def find(root, predicate):
    """The first object under root, depth first, that predicate takes."""
    for child in children(root):
        if predicate(child):
            return child
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def find_named(root, role, name):
    return find(root, lambda o: o.getRole() == role and o.name == name and is_showing(o))


def find_starting(root, role, start):
    return find(root, lambda o: o.getRole() == role and o.name.startswith(start) and is_showing(o))


def all_text(root):
    return ' | '.join(o.name for o in [root] + descendants(root) if o.name)


def descendants(root):
    found = []
    for child in children(root):
        found.append(child)
        found.extend(descendants(child))
    return found


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def holds_value(accessible):
    try:
        accessible.queryValue()
        return True
    except NotImplementedError:
        return False


def describe(accessible):
    return f'[{accessible.getRoleName()}] {accessible.name!r}'


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def walk(window, title):
    """Checks every showing object of a window that takes the focus or holds a value: it has
    a role and a name. Prints the window's counts."""
    if window.getRole() not in WINDOW_ROLES or not window.name.strip():
        raise Failure(f'{title}: the window reads as {describe(window)}')
    shown = [window]
    stack = [window]
    while stack:
        for child in children(stack.pop()):
            # What does not show (a closed menu, a hidden button) a pupil does not meet.
            if is_showing(child):
                shown.append(child)
                stack.append(child)
    named = [o for o in shown if o.name.strip()]
    controls = [o for o in shown if states(o).contains(pyatspi.STATE_FOCUSABLE) or holds_value(o)]
    unnamed = [o for o in controls if not o.name.strip()]
    roleless = [o for o in controls if o.getRole() in NO_ROLE]
    print(f'{title}: {len(shown)} objects, {len(named)} named, {len(controls)} focusable or with a value, '
          f'{len(unnamed)} of them unnamed, {len(roleless)} without a role')
    faults = [f'unnamed {describe(o)}' for o in unnamed] + [f'no role: {describe(o)}' for o in roleless]
    if faults:
        raise Failure(f'{title}: ' + '; '.join(faults))


def steps_of_a_full_turn(step):
    """The rows of a sweep: the step added to 0 until the angle reaches a full turn."""
    angle, rows = 0.0, 0
    while angle < 2 * math.pi:
        angle += step
        rows += 1
    return rows


def draw_and_revolve(program, main):
    """Task 1: a profile of three points by the surface's keyboard cursor and its Press
    action, revolved about OZ by the button's action; what the surface, the shape field and
    the vertex read-out then say."""
    # A picture whose name is where its cursor stands.
    surface = program.wait('the drawing surface', lambda: find(
        main, lambda o: o.getRole() == pyatspi.ROLE_IMAGE and o.name.startswith('Креслення')))
    # The keys go to the window that has the keyboard.
    program.wait('the main window active', lambda: states(main).contains(pyatspi.STATE_ACTIVE))
    if not surface.queryComponent().grabFocus():
        raise Failure('the surface does not take the focus')
    program.wait('the surface focused', lambda: states(surface).contains(pyatspi.STATE_FOCUSED))

    def cursor():
        # "Креслення, курсор: Y = 30, Z = 0"
        said = surface.name
        if 'Y = ' not in said:
            raise Failure(f'the surface does not say where its cursor is: {said!r}')
        y, z = said.split('Y = ', 1)[1].split(', Z = ')
        return int(y), int(z)

    # The drawing colour by the grid's cell, which then reads as the drawing colour.
    red = find(main, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM and o.name.startswith('червоний'))
    program.act(red, 'Press')
    program.wait('red as the drawing colour', lambda: red.name == 'червоний, колір малювання')

    start = cursor()
    # One step right shows the grid's spacing.
    press_key(KEY_RIGHT)
    moved = program.wait('the cursor moved by the Right key', lambda: cursor() != start and cursor())
    spacing = moved[0] - start[0]
    if spacing <= 0 or moved[1] != start[1]:
        raise Failure(f'Right moved the cursor from {start} to {moved}')

    def move_to(target):
        while cursor() != target:
            here = cursor()
            if here[0] != target[0]:
                key = KEY_RIGHT if target[0] > here[0] else KEY_LEFT
            else:
                key = KEY_UP if target[1] > here[1] else KEY_DOWN
            press_key(key)
            program.wait(f'the cursor moved from {here} towards {target}', lambda: cursor() != here)

    for count, (right, up) in enumerate(PROFILE_NODES, start=1):
        node = (start[0] + right * spacing, start[1] + up * spacing)
        move_to(node)
        program.act(surface, 'Press')
        program.wait(f'point {count} on the surface',
                     lambda: f'точок: {count}:' in surface.description and surface.description)
    shape_field = find_named(main, pyatspi.ROLE_TEXT, 'Назва фігури')
    shape = text_of(shape_field)
    drawn = surface.description
    print(f'task 1: the profile drawn: shape field "{shape}"; surface: "{drawn}"')
    # The shape's name follows the points before the last click: two points and a third make an angle.
    if shape != 'Кут' or 'Профіль: Кут, точок: 3' not in drawn:
        raise Failure(f'the shape of three points reads "{shape}", the surface "{drawn}"')
    for right, up in PROFILE_NODES:
        point = f'Y = {start[0] + right * spacing}, Z = {start[1] + up * spacing}'
        if point not in drawn:
            raise Failure(f'the surface does not list the point {point}: {drawn!r}')

    step_field = find_named(main, pyatspi.ROLE_TEXT, 'Щільність: крок обертання в радіанах')
    step = float(text_of(step_field).replace(',', '.'))
    expected = (len(PROFILE_NODES) - 1) * steps_of_a_full_turn(step)
    program.act(find_named(main, pyatspi.ROLE_PUSH_BUTTON, 'Обернути профіль навколо осі OZ'), 'Press')
    vertices = program.wait('the vertex count after the sweep',
                            lambda: find_starting(main, pyatspi.ROLE_LABEL, f'Вершин тіла: {expected}'))
    body = program.wait('the surface describing the body',
                        lambda: 'Тіло обертання' in surface.description and surface.description)
    print(f'task 1: revolved about OZ at the step {text_of(step_field)}: "{vertices.name}"; surface: "{body}"')
    if f'Тіло обертання навколо осі OZ, вершин: {expected}.' not in body:
        raise Failure(f'the surface does not describe the body about OZ with {expected} vertices: {body!r}')


def measures(program):
    program.menu_command('Виміри тіла')
    window = program.window('Виміри тіла')
    walk(window, 'measures window')
    shape = find_named(window, pyatspi.ROLE_LABEL, 'Конус')
    sizes = find_starting(window, pyatspi.ROLE_LABEL, 'R = ')
    if shape is None or sizes is None:
        raise Failure(f'the measures do not name the cone: {all_text(window)!r}')
    print(f'task 1: the measures name the body: "{shape.name}", "{sizes.name}"')


def solid_view(program):
    """The solid view: walked with its discs off and on; its sweep angle set through the
    Value interface."""
    program.menu_command("Тіло в об'ємі")
    window = program.window("Тіло в об'ємі")
    walk(window, 'solid view')
    angle = find_named(window, pyatspi.ROLE_SLIDER, 'Кут обертання')
    angle.queryValue().currentValue = 180
    program.wait('the sweep angle at 180°', lambda: find_named(window, pyatspi.ROLE_LABEL, '180°'))
    program.act(find_named(window, pyatspi.ROLE_CHECK_BOX, 'Диски'), 'Toggle')
    discs = program.wait('the volume of the discs', lambda: find_starting(window, pyatspi.ROLE_LABEL, "Сума об'ємів"))
    print(f'solid view: the discs say "{discs.name}"')
    walk(window, 'solid view with the discs')


def take_test(program):
    """Task 2: test 1 from the menu to its grade, each answer and Next by their actions."""
    program.menu_command('Тест №1')
    window = program.window('Тестування')
    walk(window, 'test window')
    asked = right = 0
    buttons = [o for o in descendants(window) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    nxt = find_named(window, pyatspi.ROLE_PUSH_BUTTON, 'Далі')
    answers = [o for o in buttons if o.name != 'Далі']
    question = find_named(window, pyatspi.ROLE_TEXT, 'Запитання')
    if nxt is None or len(answers) != 5 or question is None:
        raise Failure(f'the test window shows no question, five answers and Next: {all_text(window)!r}')
    while is_showing(window):
        if not question.description.strip():
            raise Failure('the question field does not say the question')
        captions = [o.name for o in answers]
        program.act(answers[0], 'Press')
        # The focus goes to Next, which says the verdict.
        program.wait('Next saying the verdict', lambda: nxt.name.startswith('Далі. '))
        program.wait('Next focused', lambda: states(nxt).contains(pyatspi.STATE_FOCUSED))
        verdict = nxt.name[len('Далі. '):]
        if verdict == 'Вірно!':
            right += 1
        elif verdict.startswith('Невірно! Правильна відповідь: '):
            if verdict[len('Невірно! Правильна відповідь: '):] not in captions:
                raise Failure(f'the right answer said is none of the buttons: {verdict!r}, {captions!r}')
        else:
            raise Failure(f'Next says no verdict: {nxt.name!r}')
        asked += 1
        program.act(nxt, 'Press')
        program.wait('the next question or the results', lambda: not is_showing(window) or nxt.name == 'Далі')
        if asked > 100:
            raise Failure('the test does not end')
    results = program.window('Результати тестування')
    program.wait('the results window focused', lambda: states(results).contains(pyatspi.STATE_FOCUSED))
    walk(results, 'results window')
    grade = 12 if right == asked else round(right * 11 / asked)   # an exact half to the even grade
    expected = [f'Всього запитань: {asked}', f'Правильних відповідей: {right}',
                f'Неправильних відповідей: {asked - right}', f'Оцінка: {grade}']
    said = [o.name for o in descendants(results)]
    print(f'task 2: {asked} questions, {right} answered right; the results window says "{results.description}"')
    if any(e not in said for e in expected) or results.description != '. '.join(expected):
        raise Failure(f'the results say {said!r} and "{results.description}", not {expected!r}')


def textbook(program):
    """Task 3: each page of the textbook opened from the menu, and its text read."""
    pages = {}
    for command in ['Циліндр', 'Конус', 'Сфера']:
        program.menu_command(command)
        window = program.window('Учебник')
        page = program.wait(f'the page "{command}"',
                            lambda: find(window, lambda o: o.name == 'Сторінка підручника' and o.description
                                         and o.description not in pages.values()))
        picture = find_named(window, pyatspi.ROLE_IMAGE, 'Малюнок сторінки')
        text = page.description
        if picture is None or picture.description != text:
            raise Failure(f'the picture of the page "{command}" does not carry its text')
        # A header line, then the page's heading, which names the body ("Куля і сфера").
        lines = [line for line in text.splitlines() if line.strip()]
        if len(lines) < 3 or command.lower() not in lines[1].lower():
            raise Failure(f'the page "{command}" says {text[:200]!r}')
        pages[command] = text
        print(f'task 3: the page "{command}", {len(text)} characters: "{lines[0]}" / "{lines[1]}" / '
              f'"{lines[2][:70]}…"')
    walk(program.window('Учебник'), 'textbook')


def about(program):
    program.menu_command('Про програму')
    window = program.window('Про програму')
    walk(window, 'About')
    links = [o for o in descendants(window) if o.getRole() == pyatspi.ROLE_LINK]
    if len(links) != 3 or not all(states(o).contains(pyatspi.STATE_FOCUSABLE) for o in links):
        raise Failure(f'About shows {len(links)} links, not three that take the focus')


def run(executable, content):
    program = Program(executable, content)
    try:
        program.come_up()
        splash = program.window('Зорелад')
        walk(splash, 'splash')
        gauge = find(splash, lambda o: o.getRole() == pyatspi.ROLE_PROGRESS_BAR).queryValue()
        waiting = gauge.currentValue
        program.act(find_starting(splash, pyatspi.ROLE_PUSH_BUTTON, 'Ok'), 'Press')
        main = program.window('Стереометрія: Зорелад')
        print(f'splash: the gauge at {waiting:g} before "Ok", at {gauge.currentValue:g} when the main window came')
        if (waiting, gauge.currentValue) != (0, 100):
            raise Failure('the gauge does not go from 0 to 100')
        walk(main, 'main window')
        draw_and_revolve(program, main)
        walk(main, 'main window with the body')
        measures(program)
        solid_view(program)
        take_test(program)
        textbook(program)
        about(program)
        program.menu_command('Вихід')
        end = time.monotonic() + STEP_SECONDS
        while program.process.poll() is None and time.monotonic() < end:
            time.sleep(POLL_SECONDS)
        if program.process.poll() != 0:
            raise Failure(f'"Вихід" did not end the program with exit code 0: {program.process.poll()}')
    finally:
        program.stop()


def main(arguments):
    if len(arguments) != 2:
        raise SystemExit(__doc__)
    # A call the program does not answer fails in seconds, also in its first seconds, where
    # the library would otherwise wait for it to start up.
    Atspi.set_timeout(CALL_MILLISECONDS, -1)

    def too_long(*_):
        raise Failure(f'the whole run took more than {WHOLE_RUN_SECONDS} s')
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(WHOLE_RUN_SECONDS)
    try:
        run(*arguments)
    except Failure as failure:
        print(f'accessibility_test: {failure}', file=sys.stderr)
        return 1
    print('accessibility_test: every window walked, the three tasks done through AT-SPI alone')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
