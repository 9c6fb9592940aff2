// The page: builds the boxes from the core's field rules, sends every
// keystroke to the core, shows what it answers and words it. No format,
// rule or conversion lives here; the core compiled to WebAssembly does them.
// words.js, a classic script loaded before this module, holds every sentence.
const { LAYOUT, PARTY, words, translatePage } = globalThis.tessarilWords;

const $ = (id) => document.getElementById(id);

const page = {
  core: null,
  rules: new Map(),
  classes: [],
  slot: 0,
  name: '',
  open: false,
  unsaved: false,
  tick: false,
  statusTick: false,
};

// ---- The core: JSON answers, strings and bytes through its memory.

function answer(pointer) {
  return JSON.parse(page.core.UTF8ToString(pointer));
}

function withText(text, use) {
  const core = page.core;
  const size = core.lengthBytesUTF8(text) + 1;
  const pointer = core._malloc(size);
  try {
    core.stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    core._free(pointer);
  }
}

function withBytes(bytes, use) {
  const core = page.core;
  const pointer = core._malloc(Math.max(bytes.length, 1));
  if (!pointer) {
    return { ok: false, failure: 'memory', reason: '' };
  }
  try {
    core.HEAPU8.set(bytes, pointer);
    return use(pointer, bytes.length);
  } finally {
    core._free(pointer);
  }
}

const core = {
  fields: () => answer(page.core._tessaril_fields()),
  tooLarge: (size) => answer(page.core._tessaril_too_large(size)),
  open: (bytes) => withBytes(bytes, (p, n) => answer(page.core._tessaril_open(p, n))),
  take: (take) => answer(page.core._tessaril_take(take ? 1 : 0)),
  show: (slot) => answer(page.core._tessaril_show(slot)),
  type: (slot, control, text) =>
    withText(control, (c) => withText(text, (t) => answer(page.core._tessaril_type(slot, c, t)))),
  chooseClass: (slot, entry) => answer(page.core._tessaril_choose_class(slot, entry)),
  endStep: () => page.core._tessaril_end_step(),
  undo: (back) => answer(page.core._tessaril_undo(back ? 1 : 0)),
  save: () => {
    const result = answer(page.core._tessaril_save());
    if (result.ok) {
      const from = page.core._tessaril_saved_bytes();
      result.bytes = page.core.HEAPU8.slice(from, from + result.size);
    }
    return result;
  },
};

// ---- Showing.

function say(text) {
  // A repeat of the same words is still news: the text differs by an
  // invisible character, so a screen reader never takes it for the last one.
  page.tick = !page.tick;
  $('announce').textContent = text + (page.tick ? '\u00a0' : '');
}

// The status line is a live region of its own: an outcome is read from
// there, once, and a repeat of the last one is still read.
function status(text) {
  page.statusTick = !page.statusTick;
  $('status').textContent = text + (page.statusTick ? '\u00a0' : '');
}

// Why the core could not do what it was asked, worded from what it said:
// the money that does not fit, memory, zlib, or else its own reason.
function failureReason(result) {
  switch (result.failure) {
    case 'money':
      return words.moneyTooLarge(result.reason);
    case 'memory':
      return words.outOfMemory;
    case 'zlib':
      return words.zlibFailed(result.zlib, result.reason);
    default:
      return result.reason;
  }
}

function showDocument(result) {
  page.unsaved = result.unsaved;
  $('btnUndo').disabled = !result.canUndo;
  $('btnRedo').disabled = !result.canRedo;
  $('btnSave').disabled = !page.open;
  $('unsaved').hidden = !result.unsaved;
  document.title = (result.unsaved ? '*' : '') + (page.open ? `${page.name} – ` : '') + 'Tessaril Editor';
  if (typeof result.money === 'string') {
    setBox('txtLuc', result.money);
  }
}

function setBox(control, text) {
  const box = $(control);
  if (control === 'cboClass') {
    const entry = page.classes.indexOf(text);
    box.selectedIndex = entry + 1;
  } else if (box.value !== text) {
    box.value = text;
  }
  box.dataset.shown = text;
}

function showSlot(slot) {
  core.endStep();
  page.slot = slot;
  for (let i = 0; i < 3; ++i) {
    const tab = $(`tab${i}`);
    tab.setAttribute('aria-selected', String(i === slot));
    tab.tabIndex = i === slot ? 0 : -1;
  }
  $('panel').setAttribute('aria-labelledby', `tab${slot}`);
  const result = core.show(slot);
  if (!result.ok) {
    return;
  }
  for (const field of result.fields) {
    setBox(field.control, field.text);
  }
  showDocument(result);
}

// ---- Building the boxes.

function makeBox(control) {
  const rule = page.rules.get(control);
  let box;
  if (rule.kind === 'class') {
    box = document.createElement('select');
    box.append(new Option('', '', false, false));
    box.options[0].hidden = true;
    for (const entry of page.classes) {
      box.append(new Option(words.className(entry)));
    }
    box.addEventListener('change', () => chose(rule, box));
  } else {
    box = document.createElement('input');
    box.type = 'text';
    box.autocomplete = 'off';
    box.spellcheck = false;
    if (rule.kind === 'name') {
      box.maxLength = page.nameLength;
    } else {
      box.inputMode = 'numeric';
    }
    box.addEventListener('input', () => typed(rule, box));
    box.addEventListener('blur', () => core.endStep());
  }
  box.id = control;
  box.name = control;
  box.setAttribute('aria-label', words.fieldName(control));
  box.className = `box ${rule.kind}`;
  return box;
}

function makeRow(group) {
  const row = document.createElement('div');
  row.className = 'row';
  const caption = document.createElement(group.controls.length === 1 ? 'label' : 'span');
  caption.className = 'caption';
  caption.textContent = group.caption;
  caption.id = `cap_${group.controls[0]}`;
  if (group.controls.length === 1) {
    caption.htmlFor = group.controls[0];
  } else {
    row.setAttribute('role', 'group');
    row.setAttribute('aria-labelledby', caption.id);
  }
  const boxes = document.createElement('div');
  boxes.className = `boxes n${group.controls.length}`;
  for (const control of group.controls) {
    boxes.append(makeBox(control));
  }
  row.append(caption, boxes);
  return row;
}

function build() {
  const facts = core.fields();
  for (const rule of facts.fields) {
    page.rules.set(rule.control, rule);
  }
  page.classes = facts.classes;
  page.nameLength = facts.nameLength;
  $('unsaved').textContent = words.unsaved;
  for (const group of LAYOUT) {
    $('panel').append(makeRow(group));
  }
  $('party').append(makeRow(PARTY));
}

// ---- What the player does.

function typed(rule, box) {
  if (!page.open) {
    return;
  }
  const result = core.type(page.slot, rule.control, box.value);
  if (!result.ok) {
    // Only a name refuses a keystroke: a character it cannot hold.
    setBox(rule.control, box.dataset.shown ?? '');
    say(words.latin1Only);
    return;
  }
  if (result.text !== box.value) {
    box.value = result.text;
  }
  box.dataset.shown = result.text;
  if (result.corrected) {
    say(words.corrected(words.fieldName(rule.control), result.text, result.corrected === 'most'));
  }
  showDocument(result);
}

function chose(rule, box) {
  if (!page.open || box.selectedIndex < 1) {
    return;
  }
  const result = core.chooseClass(page.slot, box.selectedIndex - 1);
  box.dataset.shown = page.classes[box.selectedIndex - 1];
  showDocument(result);
}

function changeBack(back) {
  if (!page.open) {
    return;
  }
  const result = core.undo(back);
  if (!result.changed) {
    say(back ? words.nothingToUndo : words.nothingToRedo);
    showDocument(result);
    return;
  }
  const changed = result.changed;
  const rule = page.rules.get(changed.control);
  if (rule.kind !== 'money' && changed.slot !== page.slot) {
    showSlot(changed.slot);
  }
  setBox(changed.control, changed.text);
  showDocument(result);
  $(changed.control).focus();
  let value = changed.text;
  if (rule.kind === 'class') {
    value = changed.text === '' ? words.noClass : words.className(changed.text);
  }
  say(words.changedBack(words.fieldOf(changed.slot, rule), value, changed.undone));
}

async function openFile(file) {
  // Refused unread: a real state is a few MiB at most.
  const sized = core.tooLarge(file.size);
  if (!sized.ok) {
    status(words.refused(file.name, sized.finding));
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    status(words.unreadable(file.name, error.message || error.name));
    return;
  }
  const result = core.open(bytes);
  if (!result.ok) {
    const text =
      result.failure === 'refused'
        ? words.refused(file.name, result.finding)
        : words.unreadable(file.name, failureReason(result));
    status(text);
    return;
  }
  // Only a file that is a state may replace the one open; edits are given up
  // only when the player says so.
  if (page.open && page.unsaved && !window.confirm(words.giveUpEdits(page.name))) {
    core.take(false);
    return;
  }
  core.take(true);
  page.open = true;
  page.name = file.name;
  $('intro').hidden = true;
  $('editor').hidden = false;
  $('kind').hidden = false;
  $('kindText').textContent = words.stateKind(result.kind);
  showSlot(0);
  status(words.opened(file.name));
}

function save() {
  if (!page.open) {
    return;
  }
  core.endStep();
  const result = core.save();
  if (!result.ok) {
    status(words.notSaved(page.name, failureReason(result)));
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([result.bytes], { type: 'application/octet-stream' }));
  link.download = page.name;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has its own copy once it started.
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  showDocument(result);
  status(words.saved(page.name));
}

function selectTab(event) {
  const order = ['ArrowLeft', 'ArrowRight', 'Home', 'End'];
  if (!order.includes(event.key)) {
    return;
  }
  event.preventDefault();
  const next = {
    ArrowLeft: (page.slot + 2) % 3,
    ArrowRight: (page.slot + 1) % 3,
    Home: 0,
    End: 2,
  }[event.key];
  showSlot(next);
  $(`tab${next}`).focus();
}

function keys(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) {
    return;
  }
  const key = event.key.toLowerCase();
  const action = {
    z: () => changeBack(!event.shiftKey),
    y: () => changeBack(false),
    s: () => save(),
    o: () => $('filePick').click(),
  }[key];
  if (action) {
    // The party's undo, across every box; a box's own would take the keys first.
    event.preventDefault();
    action();
  }
}

function wire() {
  $('btnOpen').addEventListener('click', () => $('filePick').click());
  $('filePick').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) {
      openFile(file);
    }
  });
  $('btnSave').addEventListener('click', save);
  $('btnUndo').addEventListener('click', () => changeBack(true));
  $('btnRedo').addEventListener('click', () => changeBack(false));
  for (let i = 0; i < 3; ++i) {
    $(`tab${i}`).addEventListener('click', () => {
      if (i !== page.slot) {
        showSlot(i);
      }
    });
  }
  $('tabs').addEventListener('keydown', selectTab);
  document.addEventListener('keydown', keys);
  // A dropped file is read, never moved.
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) {
      openFile(file);
    }
  });
  window.addEventListener('beforeunload', (event) => {
    if (page.unsaved) {
      event.preventDefault();
      event.returnValue = words.leaveWithEdits;
    }
  });
}

async function start() {
  translatePage(document);
  try {
    page.core = await globalThis.TessarilCore();
  } catch (error) {
    status(words.coreMissing);
    return;
  }
  build();
  wire();
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Offline use is a bonus: the page works without it.
    });
  }
}

start();
