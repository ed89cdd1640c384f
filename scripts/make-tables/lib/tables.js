'use strict';
// The groupings of one table edition and the 36 files that carry them. Every grouping
// is made by a geographic rule from the 3-digit areas (see README.md beside this script).

const { distanceMiles, facilityZip, pad3, byNumber } = require('./geo');

// ---------------------------------------------------------------------------------------
// Grouping

// Greedy clustering around the largest units: the largest unit not yet taken becomes a
// hub, and every untaken unit within radius miles of it (and of its state, when asked)
// joins it. Units: { hub (prefix), state, centre, size, prefixes[] }. Ties go to the
// lower hub prefix, so the result does not depend on input order.
function clusterAround(units, radius, sameState) {
    const order = [...units].sort(byImportance);
    const taken = new Set();
    const groups = [];
    for (const hub of order) {
        if (taken.has(hub)) continue;
        taken.add(hub);
        const members = [hub];
        for (const u of order) {
            if (taken.has(u)) continue;
            if (sameState ? u.state !== hub.state : u.realm !== hub.realm) continue;
            if (distanceMiles(hub.centre, u.centre) <= radius) {
                taken.add(u);
                members.push(u);
            }
        }
        groups.push(unitOf(hub, members));
    }
    return groups.sort((a, b) => a.hub - b.hub);
}

function unitOf(hub, members) {
    const prefixes = members.flatMap((m) => m.prefixes).sort(byNumber);
    return { hub: hub.hub, state: hub.state, realm: hub.realm, centre: hub.centre, weight: hub.weight,
             size: members.reduce((s, m) => s + m.size, 0), prefixes, offshore: hub.offshore };
}

// Larger hub city first, then more ZIPs, then the lower prefix.
function byImportance(a, b) {
    return b.weight - a.weight || b.size - a.size || a.hub - b.hub;
}

// prefix -> group
function indexByPrefix(groups) {
    const m = new Map();
    for (const g of groups) for (const p of g.prefixes) m.set(p, g);
    return m;
}

function nearest(groups, centre) {
    let best = null;
    let bestD = Infinity;
    for (const g of groups) {
        const d = distanceMiles(g.centre, centre);
        if (d < bestD || (d === bestD && g.hub < best.hub)) { best = g; bestD = d; }
    }
    return { group: best, miles: bestD };
}

// ---------------------------------------------------------------------------------------
// Text helpers

// "005-009,010,012" style text of a set of prefixes: runs joined by "-", items by ",".
function rangeText(prefixes) {
    const sorted = [...new Set(prefixes)].sort(byNumber);
    const items = [];
    for (let i = 0; i < sorted.length;) {
        let j = i;
        while (j + 1 < sorted.length && sorted[j + 1] === sorted[j] + 1) ++j;
        items.push(j > i ? pad3(sorted[i]) + '-' + pad3(sorted[j]) : pad3(sorted[i]));
        i = j + 1;
    }
    return items.join(',');
}

// The number that orders labels: a ZIP5, or a 3-digit prefix times 100.
function sortNumber(label) {
    const s = label.split('*')[0];
    return s[s.length - 4] === ' ' ? Number(s.slice(-3)) * 100 : Number(s.slice(-5));
}

// A label list built from distinct label texts, ordered by sort number then text (or, for
// names without a destination, in the order first added); line 0 is the edition text.
class LabelList {
    constructor(keepOrder) { this.texts = new Set(); this.keepOrder = keepOrder; }
    add(text) { this.texts.add(text); return text; }
    finish(editionText) {
        const texts = [...this.texts];
        if (!this.keepOrder) texts.sort((a, b) => sortNumber(a) - sortNumber(b) || (a < b ? -1 : 1));
        this.lines = [editionText, ...texts];
        this.lineOf = new Map(this.lines.map((t, i) => [t, i]));
        this.lineOf.delete(editionText);
        return this;
    }
    line(text) {
        const n = this.lineOf.get(text);
        if (!n) throw new Error('label not in list: ' + text);
        return n;
    }
}

// 1000 lines: line 0 "0", line p the label line of prefix p or 0.
function chartLines(valueOf) {
    const lines = ['0'];
    for (let p = 1; p <= 999; ++p) lines.push(String(valueOf(p) || 0));
    return lines;
}

// ---------------------------------------------------------------------------------------
// One edition

function buildEdition(geo, ed) {
    const { areas } = geo;
    const area = (p) => areas.get(p);
    const cityState = (p) => area(p).largestCity + ' ' + area(p).state;
    const prefixUnits = [...areas.values()].map((a) => ({ hub: a.p, state: a.state, realm: a.realm, centre: a.centre,
                                                           weight: a.weight, size: a.size, prefixes: [a.p],
                                                           offshore: a.offshore }));

    // SCFs: neighbouring prefixes of one state around the largest.
    let scfs = clusterAround(prefixUnits, ed.scfRadius, true);
    if (ed.scfMergeRadius) scfs = mergeSmallScfs(scfs, ed.scfMergeRadius);
    const scfOf = indexByPrefix(scfs);

    // 3-digit schemes: the hub of an SCF with the SCF prefixes close to it.
    const schemesFrom = (radius, maxMembers) => {
        const out = [];
        for (const s of scfs) {
            const near = s.prefixes.filter((p) => p !== s.hub && distanceMiles(area(s.hub).centre, area(p).centre) <= radius)
                .sort((a, b) => distanceMiles(area(s.hub).centre, area(a).centre) -
                                distanceMiles(area(s.hub).centre, area(b).centre) || a - b)
                .slice(0, maxMembers - 1);
            if (near.length) out.push({ hub: s.hub, prefixes: [s.hub, ...near].sort(byNumber) });
        }
        return out;
    };
    const traySchemes = schemesFrom(ed.traySchemeRadius, 4);
    const bundleSchemes = schemesFrom(ed.bundleSchemeRadius, 5);

    // ADCs gather whole SCFs; AADCs gather whole ADCs.
    const adcS = clusterAround(scfs, ed.adcRadius, true);
    const adcF = clusterAround(scfs, ed.adcFirstClassRadius, true);
    const adcP = clusterAround(scfs, ed.adcRadius, false);
    const aadS = clusterAround(adcS, ed.aadcRadius, false);
    const aadF = clusterAround(adcF, ed.aadcRadius, false);
    const adcSOf = indexByPrefix(adcS), adcFOf = indexByPrefix(adcF), adcPOf = indexByPrefix(adcP);
    const aadSOf = indexByPrefix(aadS), aadFOf = indexByPrefix(aadF);

    // NDCs: the SCFs of the contiguous states around large cities (at least ndcMinCityZips
    // ZIPs), largest first, each at least ndcSpacing miles from those before it; every SCF
    // goes to the nearest.
    const ndcs = [];
    for (const s of [...scfs].sort(byImportance)) {
        if (s.offshore || s.weight < ed.ndcMinCityZips) continue;
        if (ndcs.every((n) => distanceMiles(n.centre, s.centre) > ed.ndcSpacing)) ndcs.push(s);
    }
    const ndcOfScf = new Map(scfs.map((s) => [s, nearest(ndcs, s.centre)]));

    // ASFs: contiguous-state SCFs more than asfFromNdc miles from their NDC, clustered
    // around the largest of them whose city has at least asfMinCityZips ZIPs.
    const far = scfs.filter((s) => !s.offshore && ndcOfScf.get(s).miles > ed.asfFromNdc);
    const asfs = [];
    const asfOfScf = new Map();
    for (const s of [...far].sort(byImportance)) {
        if (asfOfScf.has(s) || s.weight < ed.asfMinCityZips) continue;
        const members = far.filter((t) => !asfOfScf.has(t) && distanceMiles(s.centre, t.centre) <= ed.asfRadius);
        const asf = { hub: s.hub, centre: s.centre, scfs: members };
        asfs.push(asf);
        for (const t of members) asfOfScf.set(t, asf);
    }

    // Labels.
    const lists = {};
    const L = (name) => (lists[name] = lists[name] || new LabelList(name === 'tdlist.dat'));
    const scfLabel = (s) => cityState(s.hub) + ' ' + pad3(s.hub);
    const zipLabel = (word, hub) => (word ? word + ' ' : '') + cityState(hub) + ' ' + facilityZip(area(hub));
    const schemeLabel = (sc) => cityState(sc.hub) + ' ' + pad3(sc.hub) + '*' + rangeText(sc.prefixes);
    const omxHub = (p) => aadFOf.get(p).hub;
    const facilityHub = (p) => { const s = scfOf.get(p); const a = asfOfScf.get(s); return a ? a.hub : ndcOfScf.get(s).group.hub; };

    const tdName = (p) => cityState(p);
    for (const p of areas.keys()) L('tdlist.dat').add(tdName(p));
    for (const s of scfs) L('scflist.dat').add(scfLabel(s));
    for (const sc of traySchemes) L('tdsclist.dat').add(schemeLabel(sc));
    for (const sc of bundleSchemes) L('tdbndllist.dat').add(schemeLabel(sc));
    for (const g of [...adcS, ...adcF, ...adcP]) L('adclist.dat').add(zipLabel('ADC', g.hub));
    for (const g of [...aadS, ...aadF]) L('aadclist.dat').add(zipLabel('AADC', g.hub));
    for (const n of ndcs) L('ndclist.dat').add(zipLabel('NDC', n.hub));
    for (const a of asfs) L('asflist.dat').add(zipLabel('ASF', a.hub));
    const ndcaLabel = (p) => zipLabel('', aadSOf.get(facilityHub(p)).hub);
    const nndsLabel = (p) => zipLabel('', aadSOf.get(p).hub);
    const nndpLabel = (p) => zipLabel('', adcPOf.get(p).hub);
    const madsLabel = (p) => zipLabel('', adcSOf.get(p).hub);
    const madpLabel = (p) => zipLabel('', adcPOf.get(p).hub);
    for (const p of areas.keys()) {
        L('ndcalist.dat').add(ndcaLabel(p));
        L('nndclist.dat').add(nndsLabel(p));
        L('nndclist.dat').add(nndpLabel(p));
        L('madclist.dat').add(madsLabel(p));
        L('madclist.dat').add(madpLabel(p));
        L('omxelist.dat').add(zipLabel('OMX', omxHub(p)));
    }
    for (const name of Object.keys(lists)) lists[name].finish(ed.editionText);

    const files = {};
    const known = (p) => areas.has(p);
    const chart = (name, list, labelOf) =>
        (files[name] = chartLines((p) => (known(p) ? (labelOf(p) === null ? 0 : lists[list].line(labelOf(p))) : 0)));
    const traySchemeOf = new Map(traySchemes.flatMap((sc) => sc.prefixes.map((p) => [p, sc])));
    const bundleSchemeOf = new Map(bundleSchemes.flatMap((sc) => sc.prefixes.map((p) => [p, sc])));

    chart('tdchrt.dat', 'tdlist.dat', tdName);
    chart('scfchrt.dat', 'scflist.dat', (p) => scfLabel(scfOf.get(p)));
    chart('tdscchrt.dat', 'tdsclist.dat', (p) => (traySchemeOf.has(p) ? schemeLabel(traySchemeOf.get(p)) : null));
    chart('tdbndlchrt.dat', 'tdbndllist.dat', (p) => (bundleSchemeOf.has(p) ? schemeLabel(bundleSchemeOf.get(p)) : null));
    chart('adcschrt.dat', 'adclist.dat', (p) => zipLabel('ADC', adcSOf.get(p).hub));
    chart('adcfchrt.dat', 'adclist.dat', (p) => zipLabel('ADC', adcFOf.get(p).hub));
    chart('adcpchrt.dat', 'adclist.dat', (p) => zipLabel('ADC', adcPOf.get(p).hub));
    chart('aadschrt.dat', 'aadclist.dat', (p) => zipLabel('AADC', aadSOf.get(p).hub));
    chart('aadfchrt.dat', 'aadclist.dat', (p) => zipLabel('AADC', aadFOf.get(p).hub));
    chart('ndcachrt.dat', 'ndcalist.dat', ndcaLabel);
    chart('nndschrt.dat', 'nndclist.dat', nndsLabel);
    chart('nndpchrt.dat', 'nndclist.dat', nndpLabel);
    chart('madschrt.dat', 'madclist.dat', madsLabel);
    chart('madpchrt.dat', 'madclist.dat', madpLabel);
    chart('omxechrt.dat', 'omxelist.dat', (p) => zipLabel('OMX', omxHub(p)));
    chart('ndcchrt.dat', 'ndclist.dat', (p) => zipLabel('NDC', ndcOfScf.get(scfOf.get(p)).group.hub));
    chart('asfchrt.dat', 'asflist.dat', (p) => { const a = asfOfScf.get(scfOf.get(p)); return a ? zipLabel('ASF', a.hub) : null; });

    // Destinations of each origin mixed ADC: the prefixes of every First-Class ADC whose
    // hub lies within omxReach miles of the OMX hub.
    const omxList = lists['omxelist.dat'];
    const omxHubOfLine = new Map();
    for (const p of areas.keys()) omxHubOfLine.set(omxList.line(zipLabel('OMX', omxHub(p))), omxHub(p));
    files['omxdchrt.dat'] = ['0'];
    for (let n = 1; n < omxList.lines.length; ++n) {
        const hub = omxHubOfLine.get(n);
        const dest = adcF.filter((g) => distanceMiles(area(hub).centre, g.centre) <= ed.omxReach).flatMap((g) => g.prefixes);
        files['omxdchrt.dat'].push(rangeText(dest));
    }

    for (const [name, list] of Object.entries(lists)) files[name] = list.lines;
    files['zonelist.dat'] = [ed.editionText, ...ZONE_LABELS];

    Object.assign(files, schemeFiles(geo, ed, scfs));

    const summary = {
        prefixes: areas.size, scfs: scfs.length, traySchemes: traySchemes.length, bundleSchemes: bundleSchemes.length,
        adcStandard: adcS.length, adcFirstClass: adcF.length, adcPeriodicals: adcP.length,
        aadcStandard: aadS.length, aadcFirstClass: aadF.length, ndcs: ndcs.length, asfs: asfs.length,
        omx: omxList.lines.length - 1,
    };
    return { files, summary, scfs };
}

// Second-edition consolidation: an SCF of a single prefix whose hub lies within radius
// miles of a larger SCF hub of its state is merged into the nearest such SCF.
function mergeSmallScfs(scfs, radius) {
    const absorbed = new Map();
    for (const s of scfs) {
        if (s.prefixes.length !== 1) continue;
        const candidates = scfs.filter((t) => t !== s && t.state === s.state && t.prefixes.length > 1 &&
                                              distanceMiles(t.centre, s.centre) <= radius);
        if (!candidates.length) continue;
        absorbed.set(s, nearest(candidates, s.centre).group);
    }
    return scfs.filter((s) => !absorbed.has(s)).map((t) => {
        const joined = [...absorbed.entries()].filter(([, into]) => into === t).map(([s]) => s);
        if (!joined.length) return t;
        return { ...t, size: t.size + joined.reduce((n, s) => n + s.size, 0),
                 prefixes: [...t.prefixes, ...joined.flatMap((s) => s.prefixes)].sort(byNumber) };
    });
}

const ZONE_LABELS = [
    'ZONE 1*UP TO 50 MILES',
    'ZONE 2*OVER 50 UP TO 150 MILES',
    'ZONE 3*OVER 150 UP TO 300 MILES',
    'ZONE 4*OVER 300 UP TO 600 MILES',
    'ZONE 5*OVER 600 UP TO 1000 MILES',
    'ZONE 6*OVER 1000 UP TO 1400 MILES',
    'ZONE 7*OVER 1400 UP TO 1800 MILES',
    'ZONE 8*OVER 1800 MILES',
];

// ---------------------------------------------------------------------------------------
// Scheme files: one line per ZIP, "ZIP5 NAME KEY5" (fssfac: "ZIP5 FSS NAME PPP").

function schemeFiles(geo, ed, scfs) {
    const { areas, citySize } = geo;
    const lines = (groups) => groups
        .flatMap((g) => g.zips.map((z) => z + ' ' + g.name + ' ' + g.key))
        .sort();

    // The ZIPs of one city inside one prefix, for every city with between min and max ZIPs.
    const cityGroups = (min, max) => {
        const out = [];
        for (const a of areas.values()) {
            for (const [city, zips] of a.cities) {
                if (zips.length < min || zips.length > max) continue;
                const sorted = [...zips].sort();
                out.push({ zips: sorted, key: sorted[0], name: city + ' ' + a.state });
            }
        }
        return out;
    };

    // FSS: the SCFs whose hub city has at least fssMinCityZips ZIPs in its state. Each city
    // of such an SCF with two or more ZIPs is an FSS scheme, cut into runs of at most
    // eight ZIPs in ZIP order.
    const fssSchemes = [];
    const fssFacility = [];
    for (const s of scfs) {
        const hub = areas.get(s.hub);
        if (s.offshore) continue;
        if ((citySize.get(hub.state + '|' + hub.largestCity) || 0) < ed.fssMinCityZips) continue;
        const facility = 'FSS ' + hub.largestCity + ' ' + hub.state + ' ' + pad3(s.hub);
        for (const p of s.prefixes) {
            for (const [city, zips] of areas.get(p).cities) {
                if (zips.length < 2) continue;
                const sorted = [...zips].sort();
                for (let i = 0; i < sorted.length; i += 8) {
                    const run = sorted.slice(i, i + 8);
                    if (run.length < 2 && i > 0) { fssSchemes[fssSchemes.length - 1].zips.push(...run); continue; }
                    fssSchemes.push({ zips: run, key: run[0], name: city + ' ' + areas.get(p).state });
                }
                fssFacility.push({ zips: sorted, key: '', name: facility });
            }
        }
    }

    return {
        'schemeCS.dat': lines(cityGroups(2, ed.letterSchemeMax)),
        'schemeL606.dat': lines(cityGroups(2, ed.parcelSchemeMax)),
        'schemeL007.dat': lines(cityGroups(2, ed.flatSchemeMax)),
        'fsssch.dat': lines(fssSchemes),
        'fssfac.dat': fssFacility.flatMap((g) => g.zips.map((z) => z + ' ' + g.name)).sort(),
    };
}

module.exports = { buildEdition, rangeText, sortNumber };
