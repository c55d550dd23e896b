// The number pad for fingers, beside the game on a phone or tablet.
//
// It appears when the page learns that the main pointer is a finger (the
// pointer: coarse media query, or the first touch), in the room the game
// leaves: below it in portrait, beside it in landscape. Its keys hand the
// program digits, erase, the jump, the operation, the limit, and what the
// game's menu and score line offer (Eredmények, Súgó, Vásárlás, Névjegy,
// Nullázás, and the page for teachers and parents: two rows of their own in
// portrait, behind a Menü key in landscape, where a phone has no height to
// spare) (BrowserTouchPanel.cpp); the program tells it what the jump key says, which
// operation is chosen and which limit (show). Above its keys a line shows the
// round as large as a child reads it, whatever the game's scale: the exercise
// and the answer in the exercise's red, then the verdict in the scene's
// colours (showRound, from the game's state). Its keys wait until the program
// first tells it what they show: before that there is no game for them to
// reach. While the pad is there, the
// phone's own keyboard stays hidden (inputmode none); text that an on-screen
// keyboard sends anyway (input events after a key code 229, which Qt does not
// read) is handed to the program as typed keys.
(function () {
  'use strict';
  var GAP = 4;           // CSS px between keys and around the pad
  var KEY = 48;          // CSS px, a key's least side
  var TALL_KEY = 88;     // CSS px, a key's height where the screen has room
  var PORTRAIT_ROWS = 7;  // the commands take two
  var LANDSCAPE_ROWS = 6;
  var LINE = 48;         // CSS px, the round's line above the keys, which a finger taps
  var LINE_FONT = 30;    // CSS px, its text: digits over 20 px high
  var LINE_GAP = 8;      // CSS px between the line's parts
  var LINE_MARGIN = 12;  // CSS px left free at the line's ends
  var LANDSCAPE_WIDTH = 240;  // CSS px, the pad's least width beside the game
  var WIDEST = 520;      // CSS px, the pad's greatest width

  var LANDSCAPE_KEYS = '"plus plus plus minus minus minus" "limit limit limit limit menu menu" ' +
                       '"d1 d1 d2 d2 d3 d3" "d4 d4 d5 d5 d6 d6" "d7 d7 d8 d8 d9 d9" "erase erase d0 d0 jump jump"';

  // The pad's look: large keys in a grid that fills the room beside the game;
  // pinch zoom stays, a double tap does not zoom.
  var style = document.createElement('style');
  style.textContent = [
    '#touchpad {',
    '  position: absolute;',
    '  box-sizing: border-box;',
    '  display: grid;',
    '  gap: 4px;',
    '  padding: 4px;',
    '  touch-action: manipulation;',
    '  user-select: none;',
    '  -webkit-user-select: none;',
    '  -webkit-tap-highlight-color: transparent;',
    '}',
    '#touchpad[hidden] { display: none; }',
    '#touchpad.portrait {',
    '  grid-template-columns: repeat(3, 1fr);',
    '  grid-template-rows: ' + LINE + 'px repeat(' + PORTRAIT_ROWS + ', 1fr);',
    '  grid-template-areas: "line line line" "plus minus limit" "d1 d2 d3" "d4 d5 d6" "d7 d8 d9" "erase d0 jump"',
    '                       "commands commands commands" "commands commands commands";',
    '}',
    '#touchpad.landscape {',
    '  grid-template-columns: repeat(6, 1fr);',
    '  grid-template-rows: ' + LINE + 'px repeat(6, 1fr);',
    '  grid-template-areas: "line line line line line line" ' + LANDSCAPE_KEYS + ';',
    '}',
    // A phone turned that is too low for the line and the keys: the keys alone.
    '#touchpad.landscape.noline { grid-template-rows: repeat(6, 1fr); grid-template-areas: ' + LANDSCAPE_KEYS + '; }',
    '#touchpad.noline #padline { display: none; }',
    // The commands: two rows of three keys in portrait; in landscape a sheet
    // over the pad that the Menü key opens and any of its keys closes.
    '#padcommands { display: grid; gap: 4px; }',
    '#touchpad.portrait #padcommands {',
    '  grid-area: commands; grid-template-columns: repeat(3, 1fr); grid-template-rows: repeat(2, 1fr);',
    '}',
    '#touchpad.portrait #pad-menu, #touchpad.portrait #pad-back { display: none; }',
    '#touchpad.landscape #padcommands {',
    '  position: absolute; inset: 0; padding: 4px; z-index: 1;',
    '  grid-template-columns: 1fr 1fr; grid-template-rows: repeat(4, 1fr); background: #f0f0f0;',
    '}',
    '#touchpad.landscape:not(.menu-open) #padcommands { display: none; }',
    '#touchpad button.command { font-size: 14px; background: #eef3fb; }',
    '#touchpad button, #touchpad select {',
    '  min-width: 48px;',
    '  min-height: 48px;',
    '  margin: 0;',
    '  border: 1px solid #8a8a8a;',
    '  border-radius: 10px;',
    '  background: #ffffff;',
    '  color: #202020;',
    '  font: bold 16px sans-serif;',
    '  padding: 0 2px;',
    '}',
    '#touchpad button.digit { font-size: 26px; }',
    '#touchpad button.erase { font-size: 24px; background: #fbe3e3; }',
    '#touchpad button.jump { background: #2e8b2e; color: #ffffff; border-color: #1f6a1f; }',
    '#touchpad button.operation.on { background: #3c78d8; color: #ffffff; border-color: #2a5cab; }',
    '#touchpad button:active { filter: brightness(0.85); }',
    // Until the game is there, the keys show that they wait.
    '#touchpad.waiting button, #touchpad.waiting select { opacity: 0.5; }',
    // The round's line: on the grey of the game's strips, the exercise in its
    // red with the answer in a box beside it, as the game shows them; or the
    // verdict, yellow when right and red when wrong, as the scene writes it.
    '#padline {',
    '  grid-area: line; display: flex; align-items: center; justify-content: center; gap: ' + LINE_GAP + 'px;',
    '  overflow: hidden; white-space: nowrap; border-radius: 10px; background: #3c3c3c; color: #ff0000;',
    '  font: bold ' + LINE_FONT + 'px "Liberation Sans", Arial, Helvetica, sans-serif; line-height: 1;',
    '}',
    '#pad-answer { min-width: 1.4em; padding: 0 6px; border: 1px solid #8a8a8a; text-align: right; }',
    '#padline.verdict #pad-exercise, #padline.verdict #pad-answer, #padline:not(.verdict) #pad-verdict {',
    '  display: none;',
    '}',
    '#padline { cursor: pointer; }',
    '#pad-say { display: inline-flex; align-items: center; }',
    '#pad-verdict.right { color: #ffff00; }',
    '#pad-verdict.wrong { color: #ff0000; }'
  ].join('\n');
  document.head.appendChild(style);

  var pad = document.createElement('div');
  pad.id = 'touchpad';
  pad.hidden = true;
  pad.inert = true;
  pad.classList.add('waiting');

  // The round's line; the verdict is read out when it appears.
  var line = document.createElement('div');
  line.id = 'padline';
  var exercise = document.createElement('span');
  exercise.id = 'pad-exercise';
  var answer = document.createElement('span');
  answer.id = 'pad-answer';
  var verdict = document.createElement('span');
  verdict.id = 'pad-verdict';
  verdict.setAttribute('role', 'status');
  // A tap on the line says the exercise again; the speaker tells a child so.
  var say = document.createElement('span');
  say.id = 'pad-say';
  // Drawn, not a character: a page without an emoji face would show a box.
  say.innerHTML = '<svg viewBox="0 0 24 24" width="24" height="24" fill="none" stroke="#ffffff" ' +
    'stroke-width="2" stroke-linecap="round" stroke-linejoin="round">' +
    '<path d="M4 9h4l5-4v14l-5-4H4z" fill="#ffffff"/><path d="M16.5 8.5a5 5 0 0 1 0 7"/>' +
    '<path d="M19 6a8.5 8.5 0 0 1 0 12"/></svg>';
  say.setAttribute('aria-hidden', 'true');
  line.setAttribute('role', 'button');
  line.setAttribute('aria-label', 'Mondd újra a feladatot');
  line.appendChild(say);
  line.appendChild(exercise);
  line.appendChild(answer);
  line.appendChild(verdict);
  pad.appendChild(line);

  function module() {
    var loader = window.plusszoLoader;
    return loader && loader.module && loader.module();
  }
  function call(name) {
    var m = module();
    if (m && typeof m[name] === 'function')
      m[name].apply(null, Array.prototype.slice.call(arguments, 1));
  }

  line.addEventListener('click', function () {
    call('plusszoPadCommand', 4);  // the exercise said again
    backToGame();
  });

  var canvas = null;
  // After a key, the keyboard goes back to the game (a cover keyboard types on).
  function backToGame() {
    if (canvas && !canvas.contains(document.activeElement))
      canvas.focus({ preventScroll: true });
  }

  function key(id, area, text, label, press) {
    var button = document.createElement('button');
    button.type = 'button';
    button.id = id;
    button.textContent = text;
    button.style.gridArea = area;
    if (label)
      button.setAttribute('aria-label', label);
    button.addEventListener('click', function () {
      press();
      backToGame();
    });
    pad.appendChild(button);
    return button;
  }

  var plus = key('pad-plus', 'plus', 'Összeadás', '', function () { call('plusszoPadOperation', true); });
  var minus = key('pad-minus', 'minus', 'Kivonás', '', function () { call('plusszoPadOperation', false); });
  plus.className = minus.className = 'operation';
  var limit = document.createElement('select');
  limit.id = 'pad-limit';
  limit.style.gridArea = 'limit';
  limit.setAttribute('aria-label', 'Számolás');
  limit.addEventListener('change', function () {
    call('plusszoPadLimit', limit.selectedIndex);
    backToGame();
  });
  pad.appendChild(limit);
  for (var d = 0; d <= 9; d++) {
    (function (digit) {
      key('pad-digit-' + digit, 'd' + digit, String(digit), '', function () { call('plusszoPadDigit', digit); })
        .className = 'digit';
    })(d);
  }
  key('pad-erase', 'erase', '⌫', 'Törlés', function () { call('plusszoPadErase'); }).className = 'erase';
  var jump = key('pad-jump', 'jump', 'Ugorj!', '', function () { call('plusszoPadJump'); });
  jump.className = 'jump';

  // The menu's entries and the score line's button, numbered as the program
  // numbers them (TouchPanel::Command).
  var menu = key('pad-menu', 'menu', '☰ Menü', '', function () { openCommands(!pad.classList.contains('menu-open')); });
  menu.setAttribute('aria-expanded', 'false');
  var commands = document.createElement('div');
  commands.id = 'padcommands';
  pad.appendChild(commands);
  function openCommands(open) {
    pad.classList.toggle('menu-open', open);
    menu.setAttribute('aria-expanded', String(open));
  }
  [['pad-results', 'Eredmények', 5], ['pad-help', 'Súgó', 0], ['pad-buy', 'Vásárlás', 1], ['pad-about', 'Névjegy', 2],
   ['pad-reset', 'Nullázás', 3]]
    .forEach(function (entry) {
      var button = key(entry[0], '', entry[1], '', function () {
        openCommands(false);
        call('plusszoPadCommand', entry[2]);
      });
      button.className = 'command';
      commands.appendChild(button);
    });
  // The page for teachers and parents, which the page itself shows (TeachersPage.js).
  var teachers = key('pad-teachers', '', 'Tanár, szülő', 'Tanároknak, szülőknek', function () {
    openCommands(false);
    if (window.plusszoLater)
      window.plusszoLater('TeachersPage.js').then(function () { window.plusszoTeachersPage.open(); }, function () {});
  });
  teachers.className = 'command';
  commands.appendChild(teachers);
  var back = key('pad-back', '', 'Vissza', '', function () { openCommands(false); });
  back.className = 'command';
  commands.appendChild(back);

  // What the program shows on its own controls. The first word from it says
  // that the game is there: the keys come alive.
  function show(caption, addition, limits, chosen) {
    pad.inert = false;
    pad.classList.remove('waiting');
    jump.textContent = caption;
    plus.classList.toggle('on', addition);
    minus.classList.toggle('on', !addition);
    plus.setAttribute('aria-pressed', String(addition));
    minus.setAttribute('aria-pressed', String(!addition));
    var names = Array.prototype.map.call(limit.options, function (o) { return o.text; });
    if (names.join('\n') !== limits.join('\n')) {
      limit.textContent = '';
      limits.forEach(function (name) { limit.add(new Option(name)); });
    }
    limit.selectedIndex = chosen;
  }

  // The round as the game's state has it: the exercise and the answer being
  // given, or, once the jump is judged, the verdict in its colour. A text
  // wider than the line is made smaller until it fits.
  function showRound(exerciseText, answerText, verdictText, right) {
    exercise.textContent = exerciseText;
    answer.textContent = answerText;
    verdict.textContent = verdictText;
    verdict.className = verdictText ? (right ? 'right' : 'wrong') : '';
    line.classList.toggle('verdict', verdictText !== '');
    fitLine();
  }
  function fitLine() {
    line.style.fontSize = '';
    if (pad.hidden || line.clientWidth === 0)
      return;
    var parts = [say, exercise, answer, verdict].filter(function (part) { return part.offsetWidth > 0; });
    var needed = parts.reduce(function (sum, part) { return sum + part.offsetWidth; }, 0);
    var room = line.clientWidth - LINE_MARGIN - LINE_GAP * Math.max(0, parts.length - 1);
    if (needed > room)
      line.style.fontSize = Math.floor(LINE_FONT * room / needed) + 'px';
  }

  // The phone's own keyboard stays down while the pad is there: on the game's
  // canvas and on any text field Qt adds to the page for it.
  function noKeyboard(element) {
    if (element.tagName === 'CANVAS' || (element.tagName === 'INPUT' && !pad.contains(element)))
      element.setAttribute('inputmode', 'none');
  }

  function open() {
    if (!pad.hidden)
      return;
    pad.hidden = false;
    if (canvas) {
      noKeyboard(canvas);
      readOnScreenKeyboard();
    }
    Array.prototype.forEach.call(document.querySelectorAll('input'), noKeyboard);
    new MutationObserver(function (changes) {
      changes.forEach(function (change) {
        Array.prototype.forEach.call(change.addedNodes, function (node) {
          if (node.nodeType === 1)
            noKeyboard(node);
        });
      });
    }).observe(document.body, { childList: true, subtree: true });
    // The page fits the game and the pad again, and the program follows.
    window.dispatchEvent(new Event('resize'));
  }

  // The game's box {scale, left, top} and the pad's place, for a window of
  // the page; null while there is no pad.
  function arrange(designWidth, designHeight) {
    if (pad.hidden)
      return null;
    var W = window.innerWidth, H = window.innerHeight;
    var landscape = W > H;
    var rows = landscape ? LANDSCAPE_ROWS : PORTRAIT_ROWS;
    // The round's line stands above the keys, unless a phone turned is too
    // low for both (the game is shown largest there). Where the pad is at
    // its tallest, the line takes its room from the keys' height.
    var withLine = !landscape || H >= LINE + rows * KEY + (rows + 2) * GAP;
    var least = (withLine ? LINE + GAP : 0) + rows * KEY + (rows + 1) * GAP;
    // Where the screen has room the pad grows to six rows of tall keys, in
    // portrait too, where the commands' second row shares that height: the
    // game keeps its place above the pad.
    var tallRows = Math.min(rows, 6);
    var most = tallRows * TALL_KEY + (tallRows + 1) * GAP;
    pad.classList.toggle('noline', !withLine);
    var scale, gameWidth, gameHeight, box = {};
    if (landscape) {
      scale = Math.min((W - LANDSCAPE_WIDTH) / designWidth, H / designHeight);
      gameWidth = Math.ceil(designWidth * scale - 1e-6);
      gameHeight = Math.ceil(designHeight * scale - 1e-6);
      var padWidth = Math.min(W - gameWidth, WIDEST);
      var padHeight = Math.min(H, most);
      box.left = Math.max(0, Math.floor((W - gameWidth - padWidth) / 2));
      box.top = Math.max(0, Math.floor((H - gameHeight) / 2));
      place(box.left + gameWidth, Math.floor((H - padHeight) / 2), padWidth, padHeight);
    } else {
      scale = Math.min(W / designWidth, (H - least) / designHeight);
      gameWidth = Math.ceil(designWidth * scale - 1e-6);
      gameHeight = Math.ceil(designHeight * scale - 1e-6);
      var width = Math.min(W, WIDEST);
      var height = Math.min(H - gameHeight, most);
      box.left = Math.max(0, Math.floor((W - gameWidth) / 2));
      box.top = Math.max(0, Math.floor((H - gameHeight - height) / 2));
      place(Math.floor((W - width) / 2), box.top + gameHeight, width, height);
    }
    pad.classList.toggle('landscape', landscape);
    pad.classList.toggle('portrait', !landscape);
    if (!landscape)
      openCommands(false);
    fitLine();
    box.scale = scale;
    return box;
  }

  function place(left, top, width, height) {
    pad.style.left = left + 'px';
    pad.style.top = top + 'px';
    pad.style.width = width + 'px';
    pad.style.height = height + 'px';
  }

  // Text an on-screen keyboard sends: a keydown with key code 229 (or none at
  // all) and then an input event. The canvas holds no text, so no input event
  // ever comes from it: on a finger's device a text field over the game (one
  // pixel, transparent) takes the keyboard whenever the canvas would. Its key
  // events are handed on to the canvas, where Qt reads them; what Qt cannot
  // read there (key code 229) arrives as an input event and is handed to the
  // program as typed keys.
  var KEY_FIELDS = ['key', 'code', 'location', 'ctrlKey', 'shiftKey', 'altKey', 'metaKey', 'repeat',
                    'isComposing', 'charCode', 'keyCode', 'which'];
  function readOnScreenKeyboard() {
    var field = document.createElement('input');
    field.type = 'text';
    field.id = 'keyboardtext';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    field.setAttribute('aria-hidden', 'true');
    field.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;padding:0;border:0;' +
                          'opacity:0;font-size:16px;caret-color:transparent';
    canvas.parentNode.appendChild(field);
    // One space stays in the field, so that an on-screen Backspace has
    // something to delete, and says so with an input event.
    function ready() {
      field.value = ' ';
      field.setSelectionRange(1, 1);
    }
    canvas.addEventListener('focus', function () {
      field.focus({ preventScroll: true });
      ready();
    });
    var readByQt = false;
    function handOn(event) {
      var unread = event.keyCode === 229 || event.key === 'Unidentified' || event.key === 'Process';
      // Between a key's press and its release, text is the key's own.
      readByQt = event.type === 'keydown' && !unread;
      if (unread)
        return;
      var init = { bubbles: true, cancelable: true };
      KEY_FIELDS.forEach(function (name) { init[name] = event[name]; });
      var copy = new KeyboardEvent(event.type, init);
      canvas.dispatchEvent(copy);
      if (copy.defaultPrevented)
        event.preventDefault();
    }
    field.addEventListener('keydown', handOn);
    field.addEventListener('keyup', handOn);
    field.addEventListener('input', function (event) {
      var text = event.inputType === 'deleteContentBackward' ? '\b' : (event.data || '');
      if (!readByQt && text)
        call('plusszoTypeText', text);
      readByQt = false;
      ready();
    });
    if (document.activeElement === canvas)
      field.focus({ preventScroll: true });
    ready();
  }

  window.plusszoTouchPad = {
    // The page's canvas is there: the pad goes beside it, and opens at once on
    // a finger's device, else at the first touch.
    attach: function (gameCanvas) {
      canvas = gameCanvas;
      document.body.appendChild(pad);
      if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches)
        open();
      else
        window.addEventListener('touchstart', open, { capture: true, passive: true, once: true });
    },
    arrange: arrange,
    show: show,
    showRound: showRound
  };
})();
