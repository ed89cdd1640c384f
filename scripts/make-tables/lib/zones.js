'use strict';
// Postal zones by the distance between the centres of two 3-digit areas.

const { distanceMiles, pad3 } = require('./geo');

const ZONE_LIMITS = [50, 150, 300, 600, 1000, 1400, 1800]; // miles, upper bound of zones 1..7

function zoneOf(miles) {
    for (let z = 0; z < ZONE_LIMITS.length; ++z) if (miles <= ZONE_LIMITS[z]) return z + 1;
    return 8;
}

// One row per origin prefix: the prefix in characters 1-3, then for destination i the zone
// at character 2i + 2 and a blank between two zones ("0" for a prefix that does not exist).
function zoneFileLines(areas, stamp, title) {
    const lines = [stamp + ' ' + title];
    for (const origin of areas.values()) {
        const zones = [];
        for (let d = 1; d <= 999; ++d) {
            const dest = areas.get(d);
            zones.push(dest ? String(zoneOf(distanceMiles(origin.centre, dest.centre))) : '0');
        }
        lines.push(pad3(origin.p) + zones.join(' '));
    }
    return lines;
}

// The local zone chart of one origin, as the program builds it from the master file.
function zoneChartLines(zoneFile, originPrefix) {
    const row = zoneFile.find((l, i) => i > 0 && Number(l.slice(0, 3)) === originPrefix);
    if (!row) throw new Error('no zone row for ' + pad3(originPrefix));
    const lines = [pad3(originPrefix)];
    for (let i = 1; i <= 999; ++i) lines.push(row[2 * i + 1]);
    lines.push(zoneFile[0].slice(0, 8));
    return lines;
}

module.exports = { zoneOf, zoneFileLines, zoneChartLines };
