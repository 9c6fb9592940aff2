// The same rounds as tessaril-page-work, in the core compiled to WebAssembly:
//   node bench/page_work.js <tessaril-core.js> <state> <rounds>
// Prints the CPU time per round (process.cpuUsage: user + system).
const fs = require('fs');
const path = require('path');

async function main() {
  const [core, state, count] = process.argv.slice(2);
  const Core = require(path.resolve(core));
  // Node has fetch, which this glue would use on a path: hand it the bytes.
  const m = await Core({ wasmBinary: fs.readFileSync(path.resolve(core).replace(/\.js$/, '.wasm')) });
  const bytes = fs.readFileSync(state);
  const rounds = Number(count);
  const text = (s) => {
    const size = m.lengthBytesUTF8(s) + 1;
    const p = m._malloc(size);
    m.stringToUTF8(s, p, size);
    return p;
  };
  const control = text('txtLevel');
  let saved = 0;
  const before = process.cpuUsage();
  for (let round = 0; round < rounds; ++round) {
    // As the page does: the file's bytes copied into the core's memory.
    const p = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, p);
    m._tessaril_open(p, bytes.length);
    m._free(p);
    m._tessaril_take(1);
    const level = text(String((round % 90) + 1));
    m._tessaril_type(0, control, level);
    m._free(level);
    saved += m.UTF8ToString(m._tessaril_save()).length;
  }
  const used = process.cpuUsage(before);
  const ms = (used.user + used.system) / 1000;
  console.log(`wasm: ${rounds} rounds, ${(ms / rounds).toFixed(3)} ms CPU per round (${saved})`);
}

main();
