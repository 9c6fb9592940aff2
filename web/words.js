// Every sentence the page says, worded from the facts the core gives. One
// place, so a language is one table away.

export const LAYOUT = [
  { caption: 'Level:', controls: ['txtLevel'] },
  { caption: 'Class:', controls: ['cboClass'] },
  { caption: 'Name:', controls: ['txtName'] },
  { caption: 'HP:', controls: ['txtHPL', 'txtHPR'] },
  { caption: 'MP:', controls: ['txtMPL', 'txtMPR'] },
  { caption: 'Str:', controls: ['txtStr'] },
  { caption: 'Agl:', controls: ['txtAgl'] },
  { caption: 'Vit:', controls: ['txtVit'] },
  { caption: 'Int:', controls: ['txtInt'] },
  { caption: 'Spirit:', controls: ['txtSpirit'] },
  { caption: 'Luck:', controls: ['txtLuck'] },
  { caption: 'Exp:', controls: ['txtExp'] },
  { caption: 'Attack:', controls: ['txtATKL', 'txtATKR'] },
  { caption: 'Evd Rate:', controls: ['txtEvdRateL', 'txtEvdRateR'] },
  { caption: 'Defense:', controls: ['txtDefL', 'txtDefR'] },
  { caption: 'Mag Def:', controls: ['txtMagDefL', 'txtMagDefR'] },
];

export const PARTY = { caption: 'Luc:', controls: ['txtLuc'] };

// What the player knows each box as: its accessible name, and its name in
// messages (the window's own words for it).
const FIELD_NAMES = {
  txtName: 'Name',
  txtExp: 'Exp',
  txtHPL: 'HP current',
  txtMPL: 'MP current',
  txtStr: 'Str',
  txtAgl: 'Agl',
  txtVit: 'Vit',
  txtInt: 'Int',
  txtSpirit: 'Spirit',
  txtLuck: 'Luck',
  txtHPR: 'HP maximum',
  txtMPR: 'MP maximum',
  txtLevel: 'Level',
  cboClass: 'Class',
  txtATKL: 'Attack left',
  txtEvdRateL: 'Evd Rate left',
  txtDefL: 'Defense left',
  txtMagDefL: 'Mag Def left',
  txtATKR: 'Attack right',
  txtEvdRateR: 'Evd Rate right',
  txtDefR: 'Defense right',
  txtMagDefR: 'Mag Def right',
  txtLuc: 'Luc, party money',
};

export const words = {
  fieldName: (control) => FIELD_NAMES[control] ?? control,
  noClass: 'no class',
  corrected: (field, value, toMost) =>
    `${field} became ${value}, ${toMost ? 'the most' : 'the least'} it can be.`,
  opened: (name) => `Opened ${name}.`,
  unsaved: 'Unsaved edits',
  refused: (name, finding) => `${name} is not a save state this editor can edit: ${findingText(finding)}.`,
  unreadable: (name, reason) => `${name} could not be read: ${withoutStop(reason)}.`,
  saved: (name) => `Saved ${name} as a download; the state you opened is unchanged.`,
  notSaved: (name, reason) => `${name} could not be saved: ${withoutStop(reason)}.`,
  moneyTooLarge: (money) => `the money ${money} does not fit in the state's three bytes (at most 16777215)`,
  outOfMemory: 'there is not enough memory',
  zlibFailed: (failure, zlib) => {
    if (failure === 'buffer-too-large') {
      return 'the state is too large for zlib';
    }
    return zlib === '' ? 'zlib could not compress the state' : `zlib could not compress the state: ${zlib}`;
  },
  latin1Only: 'A name holds only the characters of Latin-1.',
  nothingToUndo: 'Nothing to undo.',
  nothingToRedo: 'Nothing to redo.',
  giveUpEdits: (name) => `${name} has unsaved edits. Open another state and give them up?`,
  leaveWithEdits: 'Your edits are not saved.',
  playerShown: (caption) => caption,
  fieldOf: (slot, rule) => {
    const name = FIELD_NAMES[rule.control] ?? rule.control;
    return rule.kind === 'money' ? name : `Player #${slot + 1} ${name}`;
  },
  changedBack: (field, value, undone) => (undone ? `${field} back to ${value}` : `${field} ${value} again`),
  coreMissing: 'The editor could not start in this browser: it needs WebAssembly.',
  finding: (finding) => findingText(finding),
  stateKind: (kind) => stateKindText(kind),
};

// ---- What kind of state is open, worded from the core's facts
// (web/bridge.cpp) as the desktop window words them. The containers go by
// their formats' own names.
const STATE_KIND_WORDS = {
  zsnes: (k) => `ZSNES state (${k.version})`,
  snes9x: (k) => (k.layers.length === 0 ? 'Snes9x state' : `Snes9x state, ${k.layers.join(', ')}`),
  retroarch: (k) =>
    k.core === 'bsnes-mercury'
      ? `RetroArch state, bsnes-mercury (${k.profile})`
      : `RetroArch state (${k.layers.join(', ')})`,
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
  return bytes.length === 0 || bytes[0] === 0 ? 'zero' : `0x${bytes[0].toString(16).toUpperCase().padStart(2, '0')}`;
}

function findingZlib(words) {
  return words === '' ? 'invalid data' : words;
}

// One sentence per kind, by the kind's name.
const FINDING_WORDS = {
  'empty': () => 'it is empty',
  'zsnes-movie': () => 'it is a ZSNES movie, not a state',
  'rzip-version': (f) =>
    `a RetroArch state compressed with RZIP version ${f.value}, which this editor cannot read yet; ` +
    'in RetroArch, turn Settings > Saving > Savestate Compression off and save the state again',
  'bsnes-cut-short': () => 'it is a bsnes or higan state that is cut short',
  'bsnes-serializer-version': (f) =>
    `it is a bsnes or higan state of serializer version ${f.value} ` +
    `(the editor reads bsnes-mercury's version ${f.expected})`,
  'bsnes-other-layout': () => "it is a bsnes or higan state of a layout other than bsnes-mercury's",
  'mesen': () => 'it is a Mesen state',
  'zip-archive': () => 'it is a ZIP archive (bsnes keeps its states zipped as .bsz)',
  'all-bytes-same': (f) => `every one of its ${findingCount(f.value)} bytes is ${findingFill(f.bytes)}`,
  'text-file': (f) => `it is a text file (it starts with "${findingBytesText(f.bytes, ' ', false)}")`,
  'not-a-state': (f) => `not a save state (it starts with ${findingFirstBytes(f.bytes)})`,
  'too-large': (f) =>
    `too large for a save state (${findingCount(f.value)} bytes; ` +
    `the largest the editor reads is ${findingCount(f.expected)})`,
  'zsnes-other-layout': (f) => `a ZSNES state of another layout (size ${findingCount(f.value)} bytes)`,
  'zsnes-before-0.60': (f) =>
    `a ZSNES state from before version 0.60 (version byte ${f.value}), whose layout differs`,
  'no-longer-zsnes': () => 'it is no longer a ZSNES state',
  'compressed-twice': () => 'it is compressed twice, which no emulator does',
  'rastate-in-rastate': () => 'it holds another RASTATE container, which RetroArch never writes',
  'snes9x-nested': () => 'it holds a Snes9x state',
  'zsnes-wrapped': () => 'it holds a ZSNES state, which ZSNES never wraps',
  'bsnes-mercury-in-gzip': () => 'it holds a bsnes-mercury state, which only RetroArch writes, never with gzip',
  'snes9x-header-damaged': () => 'a Snes9x state whose header is damaged',
  'snes9x-no-block-header': (f) => `a Snes9x state that is damaged (no block header at byte ${findingCount(f.at)})`,
  'snes9x-block-without-length': (f) =>
    `a Snes9x state that is damaged (block ${findingBytesText(f.bytes, '.', true)} has no length)`,
  'snes9x-block-header-cut-short': (f) =>
    `a Snes9x state that is cut short (in a block header at byte ${findingCount(f.at)})`,
  'snes9x-block-runs-past': (f) =>
    `a Snes9x state that is cut short (block ${findingBytesText(f.bytes, '.', true)} ` +
    `of ${findingCount(f.value)} bytes runs past the end)`,
  'snes9x-ram-size': (f) =>
    `a Snes9x state whose RAM block holds ${findingCount(f.value)} bytes, not ${findingCount(f.expected)}`,
  'snes9x-no-ram': () => 'a Snes9x state without a RAM block',
  'gzip-damaged': (f) => `the gzip data is damaged (${findingZlib(f.zlib)})`,
  'gzip-cut-short': () => 'the gzip data is cut short',
  'gzip-too-large': (f) => `the gzip data holds more than ${findingCount(f.expected)} bytes`,
  'gzip-trailing-bytes': (f) => `a gzip file with ${findingCount(f.value)} unexpected bytes after its data`,
  'rzip-header-damaged': () => 'an RZIP file whose header is damaged',
  'rzip-chunk-size': (f) => `an RZIP file with an impossible chunk size (${findingCount(f.value)} bytes)`,
  'rzip-too-large': (f) => `an RZIP file that declares ${findingCount(f.value)} bytes, more than a save state holds`,
  'rzip-trailing-bytes': (f) => `an RZIP file with ${findingCount(f.value)} unexpected bytes after its last chunk`,
  'rzip-chunk-missing': (f) => `an RZIP file that is cut short (RZIP chunk ${f.chunk} is missing)`,
  'rzip-chunk-runs-past': (f) =>
    `an RZIP file that is cut short (RZIP chunk ${f.chunk} of ${findingCount(f.value)} bytes runs past the end)`,
  'rzip-chunk-not-filled': (f) =>
    `an RZIP file that is damaged (RZIP chunk ${f.chunk} does not fill its ${findingCount(f.value)} bytes)`,
  'rzip-chunk-cut-short': (f) => `RZIP chunk ${f.chunk} is cut short`,
  'rzip-chunk-too-large': (f) => `RZIP chunk ${f.chunk} holds more than ${findingCount(f.expected)} bytes`,
  'rzip-chunk-damaged': (f) => `RZIP chunk ${f.chunk} is damaged (${findingZlib(f.zlib)})`,
  'rastate-cut-short': () => 'a RASTATE container that is cut short',
  'rastate-version': (f) => `a RASTATE container of version ${f.value}, which this editor does not know`,
  'rastate-block-header-cut-short': () => 'a RASTATE container that is cut short (in a block header)',
  'rastate-block-runs-past': (f) =>
    `a RASTATE container that is cut short (its block "${findingBytesText(f.bytes, '?', false)}" ` +
    `of ${findingCount(f.value)} bytes runs past the end)`,
  'rastate-no-mem': () => "a RetroArch state without the core's state (no MEM block)",
  'bsnes-mercury-cut-short': (f) => `a bsnes-mercury state that is cut short (${findingCount(f.value)} bytes)`,
  'bsnes-mercury-header-damaged': () => 'a bsnes-mercury state whose header is damaged',
  'bsnes-mercury-unknown-profile': (f) =>
    `a bsnes-mercury state of a profile the editor does not know ("${findingBytesText(f.bytes, '.', true)}")`,
  'bsnes-mercury-profile-cut-short': (f) =>
    `a bsnes-mercury state (${findingBytesText(f.bytes, '.', true)}) that is cut short ` +
    `(${findingCount(f.value)} bytes, of at least ${findingCount(f.expected)})`,
  'bsnes-mercury-odd-size': (f) =>
    `a bsnes-mercury state (${findingBytesText(f.bytes, '.', true)}) of a cartridge with a special chip, ` +
    `or of another build of the core (${findingCount(f.value)} bytes more than without SRAM, which is no size of SRAM)`,
};

// The layer a finding was made in, around its sentence.
const FOUND_IN_WORDS = {
  gzip: (text) => `compressed with gzip, but ${text}`,
  rzip: (text) => `compressed with RZIP, but ${text}`,
  rastate: (text) => `a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: ${text}`,
};

function findingText(finding) {
  const words = FINDING_WORDS[finding.kind];
  const text = words ? words(finding) : 'not a save state';
  const around = FOUND_IN_WORDS[finding.in];
  return around ? around(text) : text;
}

function withoutStop(text) {
  return String(text).replace(/\.+$/, '');
}
