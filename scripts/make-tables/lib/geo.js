'use strict';
// The public ZIP data turned into 3-digit areas: state, centre, ZIP codes and cities of
// every prefix that the data knows.

const { codes } = require('zipcodes/lib/codes.js');

// Military ZIPs have no place of their own: their mail leaves the country through a
// gateway, so their distances are measured from the gateway's own 3-digit area.
const MILITARY_GATEWAY = { AE: 111, AA: 331, AP: 941 };

// States outside the 48 contiguous states and DC; they never host an NDC or an ASF.
const OFFSHORE_STATES = new Set(['AK', 'HI', 'PR', 'VI', 'GU', 'AS', 'MP', 'PW', 'FM', 'MH', 'AA', 'AE', 'AP']);

const EARTH_RADIUS_MILES = 3958.8;

function distanceMiles(a, b) {
    const rad = Math.PI / 180;
    const dLat = (b.lat - a.lat) * rad;
    const dLon = (b.lon - a.lon) * rad;
    const h = Math.sin(dLat / 2) ** 2 + Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLon / 2) ** 2;
    return 2 * EARTH_RADIUS_MILES * Math.asin(Math.min(1, Math.sqrt(h)));
}

// Upper case with only letters, blanks, hyphens, apostrophes and periods; names holding
// anything else (firm names of unique ZIPs) give null and never become labels.
function cleanCity(city) {
    if (/[^A-Za-z \-.']/.test(city)) return null;
    return city.toUpperCase().replace(/\s+/g, ' ').trim();
}

function median(values) {
    const v = [...values].sort(byNumber);
    const m = v.length >> 1;
    return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

function pad3(n) { return String(n).padStart(3, '0'); }

function byNumber(a, b) { return a - b; }

// Every prefix of the data: { p, state, zips[], centre {lat, lon}, cities Map(name -> zips[]),
// largestCity, size (number of ZIPs) }; plus the ZIP records and the statewide city sizes.
function loadAreas() {
    const records = Object.values(codes)
        .filter((c) => c.country === 'US' && /^\d{5}$/.test(c.zip))
        .sort((a, b) => (a.zip < b.zip ? -1 : a.zip > b.zip ? 1 : 0));

    // The size of a city is the number of its ZIP codes in its state.
    const citySize = new Map();
    for (const r of records) {
        const name = cleanCity(r.city);
        if (!name) continue;
        const key = r.state + '|' + name;
        citySize.set(key, (citySize.get(key) || 0) + 1);
    }

    const byPrefix = new Map();
    for (const r of records) {
        const p = Number(r.zip.slice(0, 3));
        if (!byPrefix.has(p)) byPrefix.set(p, []);
        byPrefix.get(p).push(r);
    }

    const areas = new Map();
    for (const p of [...byPrefix.keys()].sort(byNumber)) {
        const list = byPrefix.get(p);
        // The state of a prefix is the state of most of its ZIPs (alphabetical on a tie).
        const stateCount = new Map();
        for (const r of list) stateCount.set(r.state, (stateCount.get(r.state) || 0) + 1);
        const state = [...stateCount.entries()].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))[0][0];

        const cities = new Map();
        for (const r of list) {
            if (r.state !== state) continue;
            const name = cleanCity(r.city);
            if (!name) continue;
            if (!cities.has(name)) cities.set(name, []);
            cities.get(name).push(r.zip);
        }
        // The area's own city: most ZIPs inside the prefix, then most ZIPs statewide,
        // then alphabetical.
        const largestCity = [...cities.entries()].sort((a, b) =>
            b[1].length - a[1].length ||
            (citySize.get(state + '|' + b[0]) || 0) - (citySize.get(state + '|' + a[0]) || 0) ||
            (a[0] < b[0] ? -1 : 1))[0][0];

        // The centre is the median latitude and longitude, which a few misplaced ZIPs
        // of the data cannot move far.
        const placed = list.filter((r) => r.latitude !== 0 && r.longitude !== 0);
        const centre = placed.length
            ? { lat: median(placed.map((r) => r.latitude)), lon: median(placed.map((r) => r.longitude)) }
            : null;
        areas.set(p, { p, state, zips: list.map((r) => r.zip), cities, largestCity, centre, size: list.length });
    }

    for (const a of areas.values()) {
        if (MILITARY_GATEWAY[a.state] !== undefined) a.centre = areas.get(MILITARY_GATEWAY[a.state]).centre;
        if (!a.centre) throw new Error('no centre for prefix ' + pad3(a.p));
        a.offshore = OFFSHORE_STATES.has(a.state);
        // Military areas group only among themselves; all others may cross state lines.
        a.realm = MILITARY_GATEWAY[a.state] !== undefined ? a.state : 'CIVIL';
        // The weight of an area is the number of ZIPs of its own city inside it.
        a.weight = a.cities.get(a.largestCity).length;
    }
    return { records, areas, citySize };
}

// The lowest ZIP of the area's own city: the facility ZIP that labels end in.
function facilityZip(area) {
    return [...area.cities.get(area.largestCity)].sort()[0];
}

module.exports = { loadAreas, distanceMiles, facilityZip, cleanCity, pad3, byNumber, MILITARY_GATEWAY };
