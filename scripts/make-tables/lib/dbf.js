'use strict';
// A dBase III table of character fields.

const fs = require('fs');

// The date in the header is fixed so that the file is the same on every run.
const HEADER_DATE = [116, 6, 1]; // 2016-06-01

function writeDbf(target, fields, rows) {
    const headerLength = 32 + 32 * fields.length + 1;
    const recordLength = 1 + fields.reduce((n, f) => n + f.length, 0);
    const buf = Buffer.alloc(headerLength + recordLength * rows.length + 1, 0);

    buf[0] = 0x03;
    buf[1] = HEADER_DATE[0];
    buf[2] = HEADER_DATE[1];
    buf[3] = HEADER_DATE[2];
    buf.writeUInt32LE(rows.length, 4);
    buf.writeUInt16LE(headerLength, 8);
    buf.writeUInt16LE(recordLength, 10);

    fields.forEach((f, i) => {
        const at = 32 + 32 * i;
        if (f.name.length > 10) throw new Error('dBase field name too long: ' + f.name);
        buf.write(f.name, at, 'latin1');
        buf[at + 11] = 'C'.charCodeAt(0);
        buf[at + 16] = f.length;
    });
    buf[headerLength - 1] = 0x0d;

    rows.forEach((row, r) => {
        let at = headerLength + r * recordLength;
        buf[at++] = row.deleted ? 0x2a : 0x20;
        fields.forEach((f, i) => {
            const value = String(row.values[i] ?? '');
            if (value.length > f.length) throw new Error(`value too long for ${f.name}: ${value}`);
            buf.write(value.padEnd(f.length, ' '), at, 'latin1');
            at += f.length;
        });
    });
    buf[buf.length - 1] = 0x1a;
    fs.writeFileSync(target, buf);
}

module.exports = { writeDbf };
