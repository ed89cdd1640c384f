'use strict';
// The licence notice of the ZIP data that the tables and samples are made from.

const fs = require('fs');
const path = require('path');

function writeNotice(resources) {
    const pkgDir = path.dirname(require.resolve('zipcodes/package.json'));
    const pkg = JSON.parse(fs.readFileSync(path.join(pkgDir, 'package.json'), 'utf8'));
    const licence = fs.readFileSync(path.join(pkgDir, 'LICENSE'), 'utf8').trim();
    const text = [
        'Tallymark bundled data: demonstration edition',
        '',
        'The sorting tables and master zone files in firsttables/ and secondtables/ and the',
        'sample mailing lists in this folder ("Tallymark Sample.xls", "Harrowgate Sample.xls",',
        '"Tallymark Sample.txt", "Tallymark Sample.dbf") are a demonstration edition made from',
        'public ZIP code data by scripts/make-tables. They are not the Postal Service\'s labeling',
        'lists or zone charts: every grouping, label and zone in them was derived from the ZIP',
        'codes, cities, states and coordinates of the data by geographic rules. The names and',
        'street addresses of the sample lists are invented.',
        '',
        `The ZIP code data comes from the "${pkg.name}" package, version ${pkg.version}`,
        `(${pkg.license} licence), whose notice follows.`,
        '',
        licence,
        '',
    ].join('\n');
    fs.writeFileSync(path.join(resources, 'NOTICE.txt'), text);
}

module.exports = { writeNotice };
