#!/usr/bin/env node
'use strict';
// Builds the demonstration edition of the sorting tables, the master zone files and the
// sample mailing lists under resources/ from the public ZIP data of the zipcodes package.
// Deterministic: a rerun writes the same bytes.
//
//   cd scripts/make-tables && npm ci && node make-tables.js [--no-samples]

const fs = require('fs');
const path = require('path');

const { loadAreas } = require('./lib/geo');
const { buildEdition } = require('./lib/tables');
const { zoneFileLines, zoneChartLines } = require('./lib/zones');

const ROOT = path.resolve(__dirname, '..', '..');
const RESOURCES = path.join(ROOT, 'resources');

// The origin of the default zone chart: the sample mailer's own area (Columbus, OH).
const DEFAULT_ORIGIN = 432;

const ZONE_TITLE = 'DEMONSTRATION ZONE MATRIX FROM PUBLIC ZIP DATA - NOT A USPS ZONE CHART';

// The two editions. The second consolidates small SCFs into a neighbour and has fewer FSS
// facilities, as a later labeling-list edition would; everything built on the SCFs
// (schemes, ADCs, AADCs, mixed labels, OMX) follows.
const COMMON = {
    scfRadius: 70,
    traySchemeRadius: 30,
    bundleSchemeRadius: 45,
    adcRadius: 150,
    adcFirstClassRadius: 110,
    aadcRadius: 150,
    ndcMinCityZips: 30,
    ndcSpacing: 250,
    asfMinCityZips: 20,
    asfFromNdc: 200,
    asfRadius: 200,
    omxReach: 250,
    letterSchemeMax: 4,
    flatSchemeMax: 3,
    parcelSchemeMax: 6,
};
const EDITIONS = [
    { folder: 'firsttables', editionText: 'Demonstration January 2016', stamp: 'DEMO1601',
      scfMergeRadius: 0, fssMinCityZips: 40, ...COMMON },
    { folder: 'secondtables', editionText: 'Demonstration July 2016', stamp: 'DEMO1607',
      scfMergeRadius: 80, fssMinCityZips: 55, ...COMMON },
];

function writeLines(file, lines) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, lines.join('\n') + '\n', 'latin1');
}

function main() {
    const args = process.argv.slice(2);
    const geo = loadAreas();

    for (const ed of EDITIONS) {
        const { files, summary } = buildEdition(geo, ed);
        const dir = path.join(RESOURCES, ed.folder);
        for (const [name, lines] of Object.entries(files)) writeLines(path.join(dir, name), lines);
        const zoneFile = zoneFileLines(geo.areas, ed.stamp, ZONE_TITLE);
        writeLines(path.join(dir, 'zonefile.dat'), zoneFile);
        writeLines(path.join(dir, 'zonechrt.dat'), zoneChartLines(zoneFile, DEFAULT_ORIGIN));
        console.log(ed.folder, JSON.stringify(summary));
    }

    if (!args.includes('--no-samples')) require('./lib/samples').writeSamples(geo, RESOURCES);
    require('./lib/notice').writeNotice(RESOURCES);
}

main();
