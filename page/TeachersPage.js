// The page for teachers and parents, over the game: how to put the game on
// a tablet's home screen, that it plays offline after the first visit, and a
// link maker (the operation and the limit a link starts the game with; see
// the link and copy it). Opened from the help window (BrowserTeachersKey.cpp)
// and from the number pad's menu (TouchPad.js); its close key, Esc and the
// browser's Back (BackKey.js) close it back to the game, which went on under
// it. Built the first time it opens.
(function () {
  'use strict';
  // The game's limit list, as its limit key offers it.
  var LIMITS = [10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 30000];
  var LARGEST_LIMIT = 30000;

  var style = [
    '#teachers { position: fixed; inset: 0; width: 100%; height: 100%; max-width: none; max-height: none;',
    '  margin: 0; padding: 0; border: none; background: #f0f0f0; color: #202020; font: 16px/1.45 sans-serif; }',
    '#teachers::backdrop { background: #f0f0f0; }',
    '#teachers .sheet { box-sizing: border-box; height: 100%; overflow-y: auto; padding: 0 16px 24px; }',
    '#teachers .bar { position: sticky; top: 0; display: flex; align-items: center; gap: 8px;',
    '  margin: 0 -16px; padding: 4px 4px 4px 16px; background: #7d7dff; color: #ffffff; }',
    '#teachers h1 { flex: 1; margin: 0; font-size: 20px; }',
    '#teachers h2 { margin: 1.2em 0 0.4em; font-size: 18px; }',
    '#teachers .body { max-width: 40em; margin: 0 auto; }',
    '#teachers ul { padding-left: 1.3em; }',
    '#teachers li { margin: 0.3em 0; }',
    '#teachers button, #teachers select, #teachers label.choice {',
    '  box-sizing: border-box; min-height: 44px; min-width: 44px; font: inherit; }',
    '#teachers button, #teachers select { padding: 0 14px; border: 1px solid #8a8a8a; border-radius: 10px;',
    '  background: #ffffff; color: #202020; }',
    '#teachers button:active { filter: brightness(0.85); }',
    '#teachers #teachers-close { border-color: #ffffff; background: #c03030; color: #ffffff; font-weight: bold; }',
    '#teachers fieldset { margin: 0 0 8px; padding: 0; border: none; }',
    '#teachers legend, #teachers .label { padding: 0; font-weight: bold; }',
    '#teachers label.choice { display: inline-flex; align-items: center; gap: 8px; margin-right: 16px; }',
    '#teachers label.choice input { width: 24px; height: 24px; margin: 0; }',
    '#teachers .row { display: flex; flex-wrap: wrap; align-items: center; gap: 8px; margin: 8px 0; }',
    '#teachers #teachers-link { box-sizing: border-box; display: block; width: 100%; min-height: 44px;',
    '  padding: 8px; border: 1px solid #8a8a8a; border-radius: 6px; background: #ffffff; font: 15px monospace;',
    '  resize: none; overflow: hidden; word-break: break-all; }',
    '#teachers #teachers-copy { background: #2e8b2e; color: #ffffff; border-color: #1f6a1f; }',
    '#teachers [role=status] { min-height: 1.45em; margin: 4px 0; }'
  ].join('\n');

  var dialog = null;
  var field = null;
  var said = null;

  function element(tag, properties, children) {
    var made = document.createElement(tag);
    Object.keys(properties || {}).forEach(function (name) {
      if (name === 'text')
        made.textContent = properties[name];
      else
        made.setAttribute(name, properties[name]);
    });
    (children || []).forEach(function (child) { made.appendChild(child); });
    return made;
  }

  // The game's address without its query: where a link leads.
  function gameAddress() {
    return location.href.split(/[?#]/)[0];
  }

  function usable(limit) {
    return Number.isInteger(limit) && limit >= 1 && limit <= LARGEST_LIMIT;
  }

  // The choice the game plays with now (BrowserTouchPanel.cpp), else the one
  // the address shows, else the game's first one.
  function choiceInForce() {
    var loader = window.plusszoLoader;
    var game = loader && loader.module && loader.module();
    var shown = game && typeof game.plusszoChoiceShown === 'function' ? game.plusszoChoiceShown() : null;
    if (shown && usable(parseInt(shown.limit, 10)))
      return { operation: shown.addition ? 'osszeadas' : 'kivonas', limit: parseInt(shown.limit, 10) };
    var params = new URLSearchParams(location.search);
    var limit = Number(params.get('hatar'));
    return {
      operation: params.get('muvelet') === 'kivonas' ? 'kivonas' : 'osszeadas',
      limit: usable(limit) ? limit : LIMITS[0]
    };
  }

  function chosenOperation() {
    var checked = dialog.querySelector('input[name=teachers-operation]:checked');
    return checked ? checked.value : 'osszeadas';
  }

  function showLink() {
    var limit = dialog.querySelector('#teachers-limit').value;
    field.value = gameAddress() + '?muvelet=' + chosenOperation() + '&hatar=' + limit;
    said.textContent = '';
  }

  function copy() {
    var link = field.value;
    function done() { said.textContent = 'A link a vágólapon van: beillesztheted egy üzenetbe.'; }
    function byHand() {
      field.focus();
      field.select();
      var copied = false;
      try {
        copied = document.execCommand('copy');
      } catch (e) {
      }
      if (copied)
        done();
      else
        said.textContent = 'A link ki van jelölve: másold ki.';
    }
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).then(done, byHand);
    else
      byHand();
  }

  function build() {
    var sheet = document.createElement('style');
    sheet.textContent = style;
    document.head.appendChild(sheet);

    var close = element('button', { type: 'button', id: 'teachers-close', 'aria-label': 'Vissza a játékhoz',
                                     text: '× Vissza' });
    close.addEventListener('click', function () { dialog.close(); });

    var operations = element('fieldset', {}, [element('legend', { text: 'Művelet' })]);
    [['osszeadas', 'Összeadás'], ['kivonas', 'Kivonás']].forEach(function (entry) {
      var radio = element('input', { type: 'radio', name: 'teachers-operation', value: entry[0],
                                     id: 'teachers-operation-' + entry[0] });
      radio.addEventListener('change', showLink);
      operations.appendChild(element('label', { class: 'choice' }, [radio, document.createTextNode(entry[1])]));
    });
    var limit = element('select', { id: 'teachers-limit' });
    limit.addEventListener('change', showLink);
    field = element('textarea', { id: 'teachers-link', readonly: '', rows: '2', 'aria-label': 'A link' });
    field.addEventListener('focus', function () { field.select(); });
    var copyKey = element('button', { type: 'button', id: 'teachers-copy', text: 'Link másolása' });
    copyKey.addEventListener('click', copy);
    var actions = element('div', { class: 'row' }, [copyKey]);
    if (navigator.share) {
      var share = element('button', { type: 'button', id: 'teachers-share', text: 'Küldés…' });
      share.addEventListener('click', function () {
        navigator.share({ title: document.title, url: field.value }).catch(function () {});
      });
      actions.appendChild(share);
    }
    said = element('p', { role: 'status' });

    var body = element('div', { class: 'body' }, [
      element('h2', { text: 'A kezdőképernyőn, mint egy alkalmazás' }),
      element('p', { text: 'Így a játék saját ikonnal, a böngésző keretei nélkül indul.' }),
      element('ul', {}, [
        element('li', { text: 'Android, Chrome: a böngésző menüjében (⋮) válaszd: „Hozzáadás a kezdőképernyőhöz” ' +
                              'vagy „Alkalmazás telepítése”.' }),
        element('li', { text: 'iPad, iPhone, Safari: a Megosztás gombbal válaszd: „Főképernyőhöz adás”.' }),
        element('li', { text: 'Számítógépen (Chrome, Edge): kattints a címsor végén a telepítés jelére.' })
      ]),
      element('h2', { text: 'Internet nélkül is' }),
      element('p', { text: 'Az első látogatás után a játék ezen a készüléken internet nélkül is elindul. ' +
                           'Ha a játék frissül, az új változat egy későbbi indításkor magától érkezik.' }),
      element('h2', { text: 'Link a gyerekeknek' }),
      element('p', { text: 'Válaszd ki, mivel induljon a játék, és küldd el a linket. A gyerek a játékban ' +
                           'később is válthat. Ha a játékban váltasz, a böngésző címsora is ezt mutatja: ' +
                           'onnan is kimásolhatod.' }),
      operations,
      element('div', { class: 'row' }, [element('label', { class: 'label', for: 'teachers-limit', text: 'Számkör' }),
                                        limit]),
      field,
      actions,
      said
    ]);
    var bar = element('div', { class: 'bar' }, [element('h1', { id: 'teachers-title', text: 'Tanároknak, szülőknek' }),
                                                close]);
    dialog = element('dialog', { id: 'teachers', 'aria-labelledby': 'teachers-title' },
                     [element('div', { class: 'sheet' }, [bar, body])]);
    // Closed however (its key, Esc, Back): the keyboard goes back to the game.
    dialog.addEventListener('close', function () {
      if (window.plusszoBack)
        window.plusszoBack.closed('teachers');
      var canvas = document.getElementById('qtcanvas');
      if (canvas)
        canvas.focus({ preventScroll: true });
    });
    document.body.appendChild(dialog);
  }

  // The link maker starts from the choice the game plays with.
  function fill() {
    var choice = choiceInForce();
    var limit = dialog.querySelector('#teachers-limit');
    limit.textContent = '';
    var limits = LIMITS.indexOf(choice.limit) < 0 ? LIMITS.concat([choice.limit]).sort(function (a, b) { return a - b; })
                                                  : LIMITS;
    limits.forEach(function (number) { limit.add(new Option(number + '-ig', String(number))); });
    limit.value = String(choice.limit);
    dialog.querySelector('#teachers-operation-' + choice.operation).checked = true;
    showLink();
  }

  window.plusszoTeachersPage = {
    // Opens over the game, unless a window of the game lies over it.
    open: function () {
      if (window.plusszoBack && window.plusszoBack.covered())
        return;
      if (!dialog)
        build();
      if (dialog.open)
        return;
      fill();
      dialog.showModal();
      dialog.querySelector('.sheet').scrollTop = 0;
      document.getElementById('teachers-close').focus();
      if (window.plusszoBack)
        window.plusszoBack.opened('teachers', function () { dialog.close(); });
    }
  };
})();
