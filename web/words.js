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

export const words = {
  noClass: 'no class',
  corrected: (field, value, toMost) =>
    `${field} became ${value}, ${toMost ? 'the most' : 'the least'} it can be.`,
  opened: (name) => `Opened ${name}.`,
  unsaved: 'Unsaved edits',
  refused: (name, finding) => `${name} is not a save state this editor can edit: ${withoutStop(finding)}.`,
  unreadable: (name, reason) => `${name} could not be read: ${withoutStop(reason)}.`,
  saved: (name) => `Saved ${name} as a download; the state you opened is unchanged.`,
  notSaved: (name, reason) => `${name} could not be saved: ${withoutStop(reason)}.`,
  moneyTooLarge: (money) => `the money ${money} does not fit in the state's three bytes (at most 16777215)`,
  outOfMemory: 'there is not enough memory',
  latin1Only: 'A name holds only the characters of Latin-1.',
  nothingToUndo: 'Nothing to undo.',
  nothingToRedo: 'Nothing to redo.',
  giveUpEdits: (name) => `${name} has unsaved edits. Open another state and give them up?`,
  leaveWithEdits: 'Your edits are not saved.',
  playerShown: (caption) => caption,
  fieldOf: (slot, rule) => (rule.kind === 'money' ? rule.accessibleName : `Player #${slot + 1} ${rule.accessibleName}`),
  changedBack: (field, value, undone) => (undone ? `${field} back to ${value}` : `${field} ${value} again`),
  coreMissing: 'The editor could not start in this browser: it needs WebAssembly.',
};

function withoutStop(text) {
  return String(text).replace(/\.+$/, '');
}
