'use strict';
// Every seed of the script writer's fuzz target, in preview, publish and
// design mode, gives a script that parses as JavaScript (compiled, not run),
// and inside an HTML script block the parser sees the whole script.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [dumper, seeds] = process.argv.slice(2);
let checked = 0;
for (const name of fs.readdirSync(seeds)) {
  for (const mode of ['preview', 'publish', 'design']) {
    const script = execFileSync(dumper, [path.join(seeds, name), mode]).toString('latin1');
    try {
      new Function(script);  // eslint-disable-line no-new-func
    } catch (e) {
      console.error(`${name} (${mode}): ${e.message}\n${script}`);
      process.exit(1);
    }
    if (/<\/script|<!--/i.test(script)) {
      console.error(`${name} (${mode}): the script would end or derail its script block\n${script}`);
      process.exit(1);
    }
    checked++;
  }
}
if (checked === 0) {
  console.error('no seeds in ' + seeds);
  process.exit(1);
}
console.log(`${checked} scripts parse`);
