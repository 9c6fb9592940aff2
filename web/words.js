// Every sentence the page says, worded from the facts the core gives. A
// classic script, not a module, so that lupdate reads it: each English text
// is a source text of the context "Page" in the desktop's catalogues, and the
// build turns those catalogues into page_languages.js, loaded before this.
'use strict';

(() => {
// ---- The language: the first of the browser's that the catalogues speak,
// by its language part (de-AT is German, pt-PT Brazilian Portuguese), else
// English, in which the texts are written.
const CATALOGUES = globalThis.tessarilCatalogues ?? {};

function chooseLanguage(wanted) {
  const spoken = Object.keys(CATALOGUES);
  for (const tag of wanted) {
    const part = String(tag).toLowerCase().split(/[-_]/)[0];
    if (part === 'en') {
      return 'en';
    }
    const found = spoken.find((code) => code.toLowerCase().split('_')[0] === part);
    if (found) {
      return found;
    }
  }
  return 'en';
}

const LANGUAGE = chooseLanguage(
  globalThis.navigator ? (navigator.languages?.length ? navigator.languages : [navigator.language ?? 'en']) : [],
);
const TABLE = CATALOGUES[LANGUAGE] ?? {};

// The chosen language's text for an English source, or the source itself.
function translated(source) {
  return Object.hasOwn(TABLE, source) ? TABLE[source] : source;
}

// As Qt's: the context names the catalogue's section; only "Page" is here.
function qsTranslate(context, source) {
  return translated(source);
}

// %1, %2… replaced in one pass, as QString::arg does with several values: a
// value holding "%2" is not replaced again.
function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (whole, n) => (Number(n) <= values.length ? String(values[n - 1]) : whole));
}

const LAYOUT = [
  { caption: qsTranslate('Page', 'Level:'), controls: ['txtLevel'] },
  { caption: qsTranslate('Page', 'Class:'), controls: ['cboClass'] },
  { caption: qsTranslate('Page', 'Name:'), controls: ['txtName'] },
  { caption: qsTranslate('Page', 'HP:'), controls: ['txtHPL', 'txtHPR'] },
  { caption: qsTranslate('Page', 'MP:'), controls: ['txtMPL', 'txtMPR'] },
  { caption: qsTranslate('Page', 'Str:'), controls: ['txtStr'] },
  { caption: qsTranslate('Page', 'Agl:'), controls: ['txtAgl'] },
  { caption: qsTranslate('Page', 'Vit:'), controls: ['txtVit'] },
  { caption: qsTranslate('Page', 'Int:'), controls: ['txtInt'] },
  { caption: qsTranslate('Page', 'Spirit:'), controls: ['txtSpirit'] },
  { caption: qsTranslate('Page', 'Luck:'), controls: ['txtLuck'] },
  { caption: qsTranslate('Page', 'Exp:'), controls: ['txtExp'] },
  { caption: qsTranslate('Page', 'Attack:'), controls: ['txtATKL', 'txtATKR'] },
  { caption: qsTranslate('Page', 'Evd Rate:'), controls: ['txtEvdRateL', 'txtEvdRateR'] },
  { caption: qsTranslate('Page', 'Defense:'), controls: ['txtDefL', 'txtDefR'] },
  { caption: qsTranslate('Page', 'Mag Def:'), controls: ['txtMagDefL', 'txtMagDefR'] },
];

const PARTY = { caption: qsTranslate('Page', 'Luc:'), controls: ['txtLuc'] };

// What the player knows each box as: its accessible name, and its name in
// messages (the window's own words for it).
const FIELD_NAMES = {
  txtName: qsTranslate('Page', 'Name'),
  txtExp: qsTranslate('Page', 'Exp'),
  txtHPL: qsTranslate('Page', 'HP current'),
  txtMPL: qsTranslate('Page', 'MP current'),
  txtStr: qsTranslate('Page', 'Str'),
  txtAgl: qsTranslate('Page', 'Agl'),
  txtVit: qsTranslate('Page', 'Vit'),
  txtInt: qsTranslate('Page', 'Int'),
  txtSpirit: qsTranslate('Page', 'Spirit'),
  txtLuck: qsTranslate('Page', 'Luck'),
  txtHPR: qsTranslate('Page', 'HP maximum'),
  txtMPR: qsTranslate('Page', 'MP maximum'),
  txtLevel: qsTranslate('Page', 'Level'),
  cboClass: qsTranslate('Page', 'Class'),
  txtATKL: qsTranslate('Page', 'Attack left'),
  txtEvdRateL: qsTranslate('Page', 'Evd Rate left'),
  txtDefL: qsTranslate('Page', 'Defense left'),
  txtMagDefL: qsTranslate('Page', 'Mag Def left'),
  txtATKR: qsTranslate('Page', 'Attack right'),
  txtEvdRateR: qsTranslate('Page', 'Evd Rate right'),
  txtDefR: qsTranslate('Page', 'Defense right'),
  txtMagDefR: qsTranslate('Page', 'Mag Def right'),
  txtLuc: qsTranslate('Page', 'Luc, party money'),
};

// The classes as the core names them, as the window words them.
const CLASS_NAMES = {
  '0-Fighter': qsTranslate('Page', '0-Fighter'),
  '1-Grappler': qsTranslate('Page', '1-Grappler'),
  '2-Thief': qsTranslate('Page', '2-Thief'),
  '3-Magician': qsTranslate('Page', '3-Magician'),
  '4-Cleric': qsTranslate('Page', '4-Cleric'),
  '5-Amazoness': qsTranslate('Page', '5-Amazoness'),
};

const words = {
  fieldName: (control) => FIELD_NAMES[control] ?? control,
  className: (entry) => CLASS_NAMES[entry] ?? entry,
  noClass: qsTranslate('Page', 'no class'),
  corrected: (field, value, toMost) =>
    toMost
      ? arg(qsTranslate('Page', '%1 became %2, the most it can be.'), field, value)
      : arg(qsTranslate('Page', '%1 became %2, the least it can be.'), field, value),
  opened: (name) => arg(qsTranslate('Page', 'Opened %1.'), name),
  unsaved: qsTranslate('Page', 'Unsaved edits'),
  refused: (name, finding) =>
    arg(qsTranslate('Page', '%1 is not a save state this editor can edit: %2.'), name, findingText(finding)),
  unreadable: (name, reason) => arg(qsTranslate('Page', '%1 could not be read: %2.'), name, withoutStop(reason)),
  saved: (name) => arg(qsTranslate('Page', 'Saved %1 as a download; the state you opened is unchanged.'), name),
  notSaved: (name, reason) => arg(qsTranslate('Page', '%1 could not be saved: %2.'), name, withoutStop(reason)),
  moneyTooLarge: (money) =>
    arg(qsTranslate('Page', "the money %1 does not fit in the state's three bytes (at most %2)"), money, '16777215'),
  outOfMemory: qsTranslate('Page', 'there is not enough memory'),
  zlibFailed: (failure, zlib) => {
    if (failure === 'buffer-too-large') {
      return qsTranslate('Page', 'the state is too large for zlib');
    }
    return zlib === ''
      ? qsTranslate('Page', 'zlib could not compress the state')
      : arg(qsTranslate('Page', 'zlib could not compress the state: %1'), zlib);
  },
  latin1Only: qsTranslate('Page', 'A name holds only the characters of Latin-1.'),
  nothingToUndo: qsTranslate('Page', 'Nothing to undo.'),
  nothingToRedo: qsTranslate('Page', 'Nothing to redo.'),
  giveUpEdits: (name) => arg(qsTranslate('Page', '%1 has unsaved edits. Open another state and give them up?'), name),
  leaveWithEdits: qsTranslate('Page', 'Your edits are not saved.'),
  fieldOf: (slot, rule) => {
    const name = FIELD_NAMES[rule.control] ?? rule.control;
    return rule.kind === 'money' ? name : arg(qsTranslate('Page', 'Player #%1 %2'), slot + 1, name);
  },
  changedBack: (field, value, undone) =>
    undone
      ? arg(qsTranslate('Page', '%1 back to %2'), field, value)
      : arg(qsTranslate('Page', '%1 %2 again'), field, value),
  coreMissing: qsTranslate('Page', 'The editor could not start in this browser: it needs WebAssembly.'),
  finding: (finding) => findingText(finding),
  stateKind: (kind) => stateKindText(kind),
};

// ---- The page's own texts in index.html, which stay English for a browser
// without scripts: each element's text or attribute in the chosen language.
function player(slot) {
  return arg(qsTranslate('Page', 'Player #%1'), slot + 1);
}

const PAGE_TEXTS = [
  ['#btnOpen', 'textContent', qsTranslate('Page', 'Open…')],
  ['#btnSave', 'textContent', qsTranslate('Page', 'Save')],
  ['#btnUndo', 'textContent', qsTranslate('Page', 'Undo')],
  ['#btnRedo', 'textContent', qsTranslate('Page', 'Redo')],
  [
    '#intro',
    'textContent',
    qsTranslate(
      'Page',
      'Open a state of ZSNES, Snes9x or RetroArch (Snes9x or bsnes-mercury cores), or drop it here. It is read and edited on this device only: nothing is uploaded.',
    ),
  ],
  ['#tab0', 'textContent', player(0)],
  ['#tab1', 'textContent', player(1)],
  ['#tab2', 'textContent', player(2)],
  ['#menu', 'aria-label', qsTranslate('Page', 'State')],
  ['#tabs', 'aria-label', qsTranslate('Page', 'Characters')],
  [
    'meta[name="description"]',
    'content',
    qsTranslate('Page', 'Edit the party of a Tessaril save state on your own device: nothing is uploaded.'),
  ],
];

function translatePage(document) {
  document.documentElement.lang = LANGUAGE.replace('_', '-');
  for (const [selector, what, text] of PAGE_TEXTS) {
    const element = document.querySelector(selector);
    if (!element) {
      continue;
    }
    if (what === 'textContent') {
      element.textContent = text;
    } else {
      element.setAttribute(what, text);
    }
  }
}

// ---- What kind of state is open, worded from the core's facts
// (web/bridge.cpp) as the desktop window words them. The containers go by
// their formats' own names.
const STATE_KIND_WORDS = {
  zsnes: (k) => arg(qsTranslate('Page', 'ZSNES state (%1)'), k.version),
  snes9x: (k) =>
    k.layers.length === 0
      ? qsTranslate('Page', 'Snes9x state')
      : arg(qsTranslate('Page', 'Snes9x state, %1'), k.layers.join(', ')),
  retroarch: (k) =>
    k.core === 'bsnes-mercury'
      ? arg(qsTranslate('Page', 'RetroArch state, bsnes-mercury (%1)'), k.profile)
      : arg(qsTranslate('Page', 'RetroArch state (%1)'), k.layers.join(', ')),
};

function stateKindText(kind) {
  const words = STATE_KIND_WORDS[kind.family];
  return words ? words(kind) : '';
}

// ---- What was found in a file that is no state, worded from the core's
// facts (web/finding_json.h) as the desktop window words them.

// A number of bytes, grouped as the browser's locale groups digits. The core
// sends numbers as decimal text: they may exceed 53 bits.
function findingCount(number) {
  return BigInt(number).toLocaleString();
}

function findingPrintable(byte) {
  return byte >= 0x20 && byte < 0x7f;
}

// The bytes as text: each one that is not printable (nor a quote, with
// quoteToo) shows as instead.
function findingBytesText(bytes, instead, quoteToo) {
  return bytes
    .map((b) => (findingPrintable(b) && !(quoteToo && b === 0x22) ? String.fromCharCode(b) : instead))
    .join('');
}

// The first bytes in hex, then as text: 4D 5A 90 00 "MZ..".
function findingFirstBytes(bytes) {
  const hex = bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
  return `${hex} "${findingBytesText(bytes, '.', true)}"`;
}

function findingFill(bytes) {
  return bytes.length === 0 || bytes[0] === 0
    ? qsTranslate('Page', 'zero')
    : `0x${bytes[0].toString(16).toUpperCase().padStart(2, '0')}`;
}

function findingZlib(words) {
  return words === '' ? qsTranslate('Page', 'invalid data') : words;
}

// One sentence per kind, by the kind's name.
const FINDING_WORDS = {
  'empty': () => qsTranslate('Page', 'it is empty'),
  'zsnes-movie': () => qsTranslate('Page', 'it is a ZSNES movie, not a state'),
  'rzip-version': (f) =>
    arg(
      qsTranslate(
        'Page',
        'a RetroArch state compressed with RZIP version %1, which this editor cannot read yet; in RetroArch, turn Settings > Saving > Savestate Compression off and save the state again',
      ),
      f.value,
    ),
  'bsnes-cut-short': () => qsTranslate('Page', 'it is a bsnes or higan state that is cut short'),
  'bsnes-serializer-version': (f) =>
    arg(
      qsTranslate(
        'Page',
        "it is a bsnes or higan state of serializer version %1 (the editor reads bsnes-mercury's version %2)",
      ),
      f.value,
      f.expected,
    ),
  'bsnes-other-layout': () =>
    qsTranslate('Page', "it is a bsnes or higan state of a layout other than bsnes-mercury's"),
  'mesen': () => qsTranslate('Page', 'it is a Mesen state'),
  'zip-archive': () => qsTranslate('Page', 'it is a ZIP archive (bsnes keeps its states zipped as .bsz)'),
  'all-bytes-same': (f) =>
    arg(qsTranslate('Page', 'every one of its %1 bytes is %2'), findingCount(f.value), findingFill(f.bytes)),
  'text-file': (f) =>
    arg(qsTranslate('Page', 'it is a text file (it starts with "%1")'), findingBytesText(f.bytes, ' ', false)),
  'not-a-state': (f) => arg(qsTranslate('Page', 'not a save state (it starts with %1)'), findingFirstBytes(f.bytes)),
  'too-large': (f) =>
    arg(
      qsTranslate('Page', 'too large for a save state (%1 bytes; the largest the editor reads is %2)'),
      findingCount(f.value),
      findingCount(f.expected),
    ),
  'zsnes-other-layout': (f) =>
    arg(qsTranslate('Page', 'a ZSNES state of another layout (size %1 bytes)'), findingCount(f.value)),
  'zsnes-before-0.60': (f) =>
    arg(
      qsTranslate('Page', 'a ZSNES state from before version 0.60 (version byte %1), whose layout differs'),
      f.value,
    ),
  'no-longer-zsnes': () => qsTranslate('Page', 'it is no longer a ZSNES state'),
  'compressed-twice': () => qsTranslate('Page', 'it is compressed twice, which no emulator does'),
  'rastate-in-rastate': () => qsTranslate('Page', 'it holds another RASTATE container, which RetroArch never writes'),
  'snes9x-nested': () => qsTranslate('Page', 'it holds a Snes9x state'),
  'zsnes-wrapped': () => qsTranslate('Page', 'it holds a ZSNES state, which ZSNES never wraps'),
  'bsnes-mercury-in-gzip': () =>
    qsTranslate('Page', 'it holds a bsnes-mercury state, which only RetroArch writes, never with gzip'),
  'snes9x-header-damaged': () => qsTranslate('Page', 'a Snes9x state whose header is damaged'),
  'snes9x-no-block-header': (f) =>
    arg(qsTranslate('Page', 'a Snes9x state that is damaged (no block header at byte %1)'), findingCount(f.at)),
  'snes9x-block-without-length': (f) =>
    arg(
      qsTranslate('Page', 'a Snes9x state that is damaged (block %1 has no length)'),
      findingBytesText(f.bytes, '.', true),
    ),
  'snes9x-block-header-cut-short': (f) =>
    arg(qsTranslate('Page', 'a Snes9x state that is cut short (in a block header at byte %1)'), findingCount(f.at)),
  'snes9x-block-runs-past': (f) =>
    arg(
      qsTranslate('Page', 'a Snes9x state that is cut short (block %1 of %2 bytes runs past the end)'),
      findingBytesText(f.bytes, '.', true),
      findingCount(f.value),
    ),
  'snes9x-ram-size': (f) =>
    arg(
      qsTranslate('Page', 'a Snes9x state whose RAM block holds %1 bytes, not %2'),
      findingCount(f.value),
      findingCount(f.expected),
    ),
  'snes9x-no-ram': () => qsTranslate('Page', 'a Snes9x state without a RAM block'),
  'gzip-damaged': (f) => arg(qsTranslate('Page', 'the gzip data is damaged (%1)'), findingZlib(f.zlib)),
  'gzip-cut-short': () => qsTranslate('Page', 'the gzip data is cut short'),
  'gzip-too-large': (f) => arg(qsTranslate('Page', 'the gzip data holds more than %1 bytes'), findingCount(f.expected)),
  'gzip-trailing-bytes': (f) =>
    arg(qsTranslate('Page', 'a gzip file with %1 unexpected bytes after its data'), findingCount(f.value)),
  'rzip-header-damaged': () => qsTranslate('Page', 'an RZIP file whose header is damaged'),
  'rzip-chunk-size': (f) =>
    arg(qsTranslate('Page', 'an RZIP file with an impossible chunk size (%1 bytes)'), findingCount(f.value)),
  'rzip-too-large': (f) =>
    arg(qsTranslate('Page', 'an RZIP file that declares %1 bytes, more than a save state holds'), findingCount(f.value)),
  'rzip-trailing-bytes': (f) =>
    arg(qsTranslate('Page', 'an RZIP file with %1 unexpected bytes after its last chunk'), findingCount(f.value)),
  'rzip-chunk-missing': (f) =>
    arg(qsTranslate('Page', 'an RZIP file that is cut short (RZIP chunk %1 is missing)'), f.chunk),
  'rzip-chunk-runs-past': (f) =>
    arg(
      qsTranslate('Page', 'an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the end)'),
      f.chunk,
      findingCount(f.value),
    ),
  'rzip-chunk-not-filled': (f) =>
    arg(
      qsTranslate('Page', 'an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)'),
      f.chunk,
      findingCount(f.value),
    ),
  'rzip-chunk-cut-short': (f) => arg(qsTranslate('Page', 'RZIP chunk %1 is cut short'), f.chunk),
  'rzip-chunk-too-large': (f) =>
    arg(qsTranslate('Page', 'RZIP chunk %1 holds more than %2 bytes'), f.chunk, findingCount(f.expected)),
  'rzip-chunk-damaged': (f) =>
    arg(qsTranslate('Page', 'RZIP chunk %1 is damaged (%2)'), f.chunk, findingZlib(f.zlib)),
  'rastate-cut-short': () => qsTranslate('Page', 'a RASTATE container that is cut short'),
  'rastate-version': (f) =>
    arg(qsTranslate('Page', 'a RASTATE container of version %1, which this editor does not know'), f.value),
  'rastate-block-header-cut-short': () =>
    qsTranslate('Page', 'a RASTATE container that is cut short (in a block header)'),
  'rastate-block-runs-past': (f) =>
    arg(
      qsTranslate('Page', 'a RASTATE container that is cut short (its block "%1" of %2 bytes runs past the end)'),
      findingBytesText(f.bytes, '?', false),
      findingCount(f.value),
    ),
  'rastate-no-mem': () => qsTranslate('Page', "a RetroArch state without the core's state (no MEM block)"),
  'bsnes-mercury-cut-short': (f) =>
    arg(qsTranslate('Page', 'a bsnes-mercury state that is cut short (%1 bytes)'), findingCount(f.value)),
  'bsnes-mercury-header-damaged': () => qsTranslate('Page', 'a bsnes-mercury state whose header is damaged'),
  'bsnes-mercury-unknown-profile': (f) =>
    arg(
      qsTranslate('Page', 'a bsnes-mercury state of a profile the editor does not know ("%1")'),
      findingBytesText(f.bytes, '.', true),
    ),
  'bsnes-mercury-profile-cut-short': (f) =>
    arg(
      qsTranslate('Page', 'a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)'),
      findingBytesText(f.bytes, '.', true),
      findingCount(f.value),
      findingCount(f.expected),
    ),
  'bsnes-mercury-odd-size': (f) =>
    arg(
      qsTranslate(
        'Page',
        'a bsnes-mercury state (%1) of a cartridge with a special chip, or of another build of the core (%2 bytes more than without SRAM, which is no size of SRAM)',
      ),
      findingBytesText(f.bytes, '.', true),
      findingCount(f.value),
    ),
};

// The layer a finding was made in, around its sentence.
const FOUND_IN_WORDS = {
  gzip: (text) => arg(qsTranslate('Page', 'compressed with gzip, but %1'), text),
  rzip: (text) => arg(qsTranslate('Page', 'compressed with RZIP, but %1'), text),
  rastate: (text) =>
    arg(
      qsTranslate('Page', "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: %1"),
      text,
    ),
};

function findingText(finding) {
  const words = FINDING_WORDS[finding.kind];
  const text = words ? words(finding) : qsTranslate('Page', 'not a save state');
  const around = FOUND_IN_WORDS[finding.in];
  return around ? around(text) : text;
}

function withoutStop(text) {
  return String(text).replace(/\.+$/, '');
}

globalThis.tessarilWords = { LANGUAGE, LAYOUT, PARTY, words, arg, translatePage, chooseLanguage };
})();
