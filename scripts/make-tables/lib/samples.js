'use strict';
// The sample mailing lists: two workbooks (converted from CSV by LibreOffice), a comma
// list with a header line and a dBase III table. Names and streets are invented from
// common names; every ZIP is a real ZIP code of the public data, with a made-up +4, but
// for a few records whose ZIP is malformed on purpose so that the reject listing shows them.

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const { writeDbf } = require('./dbf');

// ---------------------------------------------------------------------------------------
// Deterministic random numbers (mulberry32).

function rng(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    next.int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
    next.pick = (list) => list[Math.floor(next() * list.length)];
    return next;
}

const FIRST = [
    'James', 'Mary', 'Robert', 'Patricia', 'John', 'Jennifer', 'Michael', 'Linda', 'David', 'Elizabeth',
    'William', 'Barbara', 'Richard', 'Susan', 'Joseph', 'Jessica', 'Thomas', 'Sarah', 'Charles', 'Karen',
    'Christopher', 'Lisa', 'Daniel', 'Nancy', 'Matthew', 'Betty', 'Anthony', 'Margaret', 'Mark', 'Sandra',
    'Donald', 'Ashley', 'Steven', 'Kimberly', 'Paul', 'Emily', 'Andrew', 'Donna', 'Joshua', 'Michelle',
    'Kenneth', 'Carol', 'Kevin', 'Amanda', 'Brian', 'Dorothy', 'George', 'Melissa', 'Timothy', 'Deborah',
    'Ronald', 'Stephanie', 'Edward', 'Rebecca', 'Jason', 'Sharon', 'Jeffrey', 'Laura', 'Ryan', 'Cynthia',
    'Jacob', 'Kathleen', 'Gary', 'Amy', 'Nicholas', 'Angela', 'Eric', 'Shirley', 'Jonathan', 'Anna',
    'Stephen', 'Brenda', 'Larry', 'Pamela', 'Justin', 'Emma', 'Scott', 'Nicole', 'Brandon', 'Helen',
    'Benjamin', 'Samantha', 'Samuel', 'Katherine', 'Gregory', 'Christine', 'Alexander', 'Debra', 'Frank', 'Rachel',
    'Patrick', 'Carolyn', 'Raymond', 'Janet', 'Jack', 'Catherine', 'Dennis', 'Maria', 'Jerry', 'Heather',
    'Tyler', 'Diane', 'Aaron', 'Ruth', 'Jose', 'Julie', 'Adam', 'Olivia', 'Nathan', 'Joyce',
    'Henry', 'Virginia', 'Douglas', 'Victoria', 'Zachary', 'Kelly', 'Peter', 'Lauren', 'Kyle', 'Christina',
    'Walter', 'Joan', 'Ethan', 'Evelyn', 'Jeremy', 'Judith', 'Harold', 'Megan', 'Keith', 'Andrea',
];

const LAST = [
    'Smith', 'Johnson', 'Williams', 'Brown', 'Jones', 'Garcia', 'Miller', 'Davis', 'Rodriguez', 'Martinez',
    'Hernandez', 'Lopez', 'Gonzalez', 'Wilson', 'Anderson', 'Thomas', 'Taylor', 'Moore', 'Jackson', 'Martin',
    'Lee', 'Perez', 'Thompson', 'White', 'Harris', 'Sanchez', 'Clark', 'Ramirez', 'Lewis', 'Robinson',
    'Walker', 'Young', 'Allen', 'King', 'Wright', 'Scott', 'Torres', 'Nguyen', 'Hill', 'Flores',
    'Green', 'Adams', 'Nelson', 'Baker', 'Hall', 'Rivera', 'Campbell', 'Mitchell', 'Carter', 'Roberts',
    'Gomez', 'Phillips', 'Evans', 'Turner', 'Diaz', 'Parker', 'Cruz', 'Edwards', 'Collins', 'Reyes',
    'Stewart', 'Morris', 'Morales', 'Murphy', 'Cook', 'Rogers', 'Gutierrez', 'Ortiz', 'Morgan', 'Cooper',
    'Peterson', 'Bailey', 'Reed', 'Kelly', 'Howard', 'Ramos', 'Kim', 'Cox', 'Ward', 'Richardson',
    'Watson', 'Brooks', 'Chavez', 'Wood', 'James', 'Bennett', 'Gray', 'Mendoza', 'Ruiz', 'Hughes',
    'Price', 'Alvarez', 'Castillo', 'Sanders', 'Patel', 'Myers', 'Long', 'Ross', 'Foster', 'Jimenez',
    'Powell', 'Jenkins', 'Perry', 'Russell', 'Sullivan', 'Bell', 'Coleman', 'Butler', 'Henderson', 'Barnes',
    'Gonzales', 'Fisher', 'Vasquez', 'Simmons', 'Romero', 'Jordan', 'Patterson', 'Alexander', 'Hamilton', 'Graham',
    'Reynolds', 'Griffin', 'Wallace', 'Moreno', 'West', 'Cole', 'Hayes', 'Bryant', 'Herrera', 'Gibson',
    'Ellis', 'Tran', 'Medina', 'Aguilar', 'Stevens', 'Murray', 'Ford', 'Castro', 'Marshall', 'Owens',
    'Harrison', 'Fernandez', 'McDonald', 'Woods', 'Washington', 'Kennedy', 'Wells', 'Vargas', 'Henry', 'Chen',
];

const STREETS = [
    'Main', 'Oak', 'Pine', 'Maple', 'Cedar', 'Elm', 'Washington', 'Lake', 'Hill', 'Walnut',
    'Park', 'Church', 'High', 'Center', 'Spring', 'North', 'South', 'Ridge', 'Mill', 'River',
    'Sunset', 'Jefferson', 'Lincoln', 'Madison', 'Franklin', 'Jackson', 'Highland', 'Meadow', 'Forest', 'Cherry',
    'Chestnut', 'Willow', 'Broad', 'Market', 'Front', 'Water', 'Union', 'Liberty', 'Prospect', 'Adams',
    'Grant', 'Hickory', 'Locust', 'Poplar', 'Spruce', 'Sycamore', 'Laurel', 'Dogwood', 'Magnolia', 'Birch',
    'Fairview', 'Glenwood', 'Woodland', 'Valley', 'Orchard', 'Railroad', 'School', 'College', 'Academy', 'Bridge',
    'Green', 'Summit', 'Pleasant', 'Country Club', 'Lakeview', 'Riverside', 'Hillcrest', 'Belmont', 'Brookside', 'Greenfield',
];
const SUFFIXES = ['St', 'Ave', 'Rd', 'Dr', 'Ln', 'Blvd', 'Ct', 'Way', 'Pl', 'Pkwy'];
const UNITS = ['Apt', 'Unit', 'Ste'];
const FIRMS = [
    'Hardware', 'Dental Group', 'Auto Repair', 'Insurance Agency', 'Family Farm', 'Bakery', 'Law Office',
    'Veterinary Clinic', 'Flower Shop', 'Bookstore', 'Print Shop', 'Landscaping', 'Plumbing', 'Construction',
    'Realty', 'Pharmacy', 'Garden Center', 'Cafe', 'Optical', 'Tax Service',
];

// The sample mailer's home area: Columbus, Ohio (prefixes 430-433).
const HOME_PREFIXES = [430, 431, 432, 433];

// A local mailer's list is thickest around its own office: these Columbus ZIPs (the
// mailer's own downtown ZIP and two neighbourhoods) hold the given part of the letters
// lists, exactly, so that a sort of the sample fills 5-digit trays and sacks.
const CORE_ZIPS = [['43215', 0.15], ['43214', 0.13], ['43221', 0.12]];

function cleanCityText(city) {
    return /^[A-Za-z .'\-]+$/.test(city) ? city : null;
}

// ZIP pools: the home area's ZIPs, a handful of busy home ZIPs, Ohio, and the nation.
function zipPools(geo) {
    const usable = geo.records.filter((r) => cleanCityText(r.city) && !['AA', 'AE', 'AP'].includes(r.state) &&
                                             r.latitude !== 0);
    const home = usable.filter((r) => HOME_PREFIXES.includes(Number(r.zip.slice(0, 3))));
    const busy = home.filter((r) => r.zip.startsWith('432')).slice(0, 24);
    const ohio = usable.filter((r) => r.state === 'OH');
    return { usable, home, busy, ohio };
}

// Record n of a list: a person (sometimes at a firm) at a street address on a real ZIP,
// either the given one or one drawn by the shares of the list.
function makeRecord(r, pools, share, given) {
    const roll = r();
    const z = given ? given
        : roll < share.busy ? r.pick(pools.busy)
        : roll < share.busy + share.home ? r.pick(pools.home)
        : roll < share.busy + share.home + share.ohio ? r.pick(pools.ohio)
        : r.pick(pools.usable);
    const first = r.pick(FIRST);
    const last = r.pick(LAST);
    const middle = r() < 0.3 ? ' ' + String.fromCharCode(65 + r.int(0, 25)) + '.' : '';
    const company = r() < share.firms ? (r() < 0.5 ? last : r.pick(LAST)) + ' ' + r.pick(FIRMS) : '';
    let address = r.int(1, 9899) + ' ' + r.pick(STREETS) + ' ' + r.pick(SUFFIXES);
    if (r() < 0.12) address += ' ' + r.pick(UNITS) + ' ' + r.int(1, 40) + (r() < 0.3 ? String.fromCharCode(65 + r.int(0, 5)) : '');
    const plus4 = String(r.int(1, 9999)).padStart(4, '0');
    const zip = r() < 0.03 ? z.zip : z.zip + '-' + plus4;
    return { name: first + middle + ' ' + last, company, address, city: z.city, state: z.state, zip };
}

// ZIP texts that the ZIP check refuses, one reason each: too few digits, a broken +4,
// a letter, a ZIP below 100 and a prefix without a post office (213).
const MALFORMED = ['4321', '43215-12', '4321O-0101', '00099', '21354-1010', ''];

function makeList(geo, seed, count, share) {
    const r = rng(seed);
    const pools = zipPools(geo);
    // The malformed ZIPs are spread through the list, never on its first record.
    const malformedAt = MALFORMED.map((_, k) => Math.floor(((k + 1) * count) / (MALFORMED.length + 1)));
    // The core ZIPs (when the list has them) take exactly their part of the records, at
    // random places other than those of the malformed ZIPs; the shares draw the rest.
    const given = new Array(count).fill(null);
    if (share.core) {
        const places = [...Array(count).keys()].filter((i) => !malformedAt.includes(i));
        for (let i = places.length - 1; i > 0; --i) {
            const j = r.int(0, i);
            [places[i], places[j]] = [places[j], places[i]];
        }
        let next = 0;
        for (const [zip, part] of share.core) {
            const z = pools.usable.find((u) => u.zip === zip);
            if (!z) throw new Error('core ZIP not in the data: ' + zip);
            for (let n = Math.round(part * count); n > 0; --n) given[places[next++]] = z;
        }
    }
    const records = [];
    for (let i = 0; i < count; ++i) records.push(makeRecord(r, pools, share, given[i]));
    MALFORMED.forEach((zip, k) => { records[malformedAt[k]].zip = zip; });
    return records;
}

// ---------------------------------------------------------------------------------------
// Writers

const COLUMNS = [
    ['Name', 'name'], ['Company', 'company'], ['Address', 'address'], ['City', 'city'], ['State', 'state'],
    ['ZIP', 'zip'], ['Tray', null], ['Group', null], ['Endorsement', null],
];

// The empty columns Ostrand fills with its barcodes and serial numbers, under names its
// column guess knows, so that the letters workbook can be barcoded after its sort.
const BARCODE_COLUMNS = [['Barcode', null], ['Serial', null]];

function assertPlain(text) {
    if (/[,"\r\n\t|]/.test(text)) throw new Error('sample field would need quoting: ' + text);
    return text;
}

function csvText(records, columns = COLUMNS) {
    const rows = [columns.map(([h]) => h)];
    for (const rec of records) rows.push(columns.map(([, k]) => (k ? assertPlain(rec[k]) : '')));
    return rows.map((row) => row.join(',')).join('\n') + '\n';
}

// A workbook: the CSV read by LibreOffice with every column as text (so ZIPs keep their
// leading zeros) and saved in the Excel 97 format.
function writeWorkbook(records, target, columns = COLUMNS) {
    const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'tm-samples-'));
    try {
        const base = path.basename(target, '.xls');
        const csv = path.join(tmp, base + '.csv');
        fs.writeFileSync(csv, csvText(records, columns), 'latin1');
        const textColumns = columns.map((_, i) => i + 1 + '/2').join('/');
        execFileSync('soffice', [
            '-env:UserInstallation=file://' + path.join(tmp, 'profile'),
            '--headless', '--infilter=CSV:44,34,76,1,' + textColumns,
            '--convert-to', 'xls:MS Excel 97', '--outdir', tmp, csv,
        ], { stdio: 'pipe' });
        fs.copyFileSync(path.join(tmp, base + '.xls'), target);
    } finally {
        fs.rmSync(tmp, { recursive: true, force: true });
    }
}

function writeDbase(records, target) {
    const fields = [
        { name: 'NAME', length: 30, key: 'name' },
        { name: 'COMPANY', length: 30, key: 'company' },
        { name: 'ADDRESS', length: 35, key: 'address' },
        { name: 'CITY', length: 28, key: 'city' },
        { name: 'STATE', length: 2, key: 'state' },
        { name: 'ZIP', length: 10, key: 'zip' },
        { name: 'SORT', length: 8, key: null },
        { name: 'TRAY', length: 5, key: null },
        { name: 'GROUP', length: 5, key: null },
        { name: 'OEL', length: 30, key: null },
    ];
    // One deleted record, to show that it is skipped.
    const rows = records.map((rec, i) => ({ deleted: i === 7, values: fields.map((f) => (f.key ? rec[f.key] : '')) }));
    writeDbf(target, fields, rows);
}

function writeSamples(geo, resources) {
    // Letters: 40% in the core ZIPs; of the rest (shares of the records not in the core)
    // a tenth in busy Columbus ZIPs, a quarter in the home area, a quarter anywhere in
    // Ohio and the remainder across the country.
    const letters = { core: CORE_ZIPS, busy: 0.1, home: 0.25, ohio: 0.25, firms: 0.15 };
    const parcels = { busy: 0.15, home: 0.2, ohio: 0.15, firms: 0.45 };
    writeWorkbook(makeList(geo, 1601, 1500, letters), path.join(resources, 'Tallymark Sample.xls'),
                  COLUMNS.concat(BARCODE_COLUMNS));
    writeWorkbook(makeList(geo, 1602, 400, parcels), path.join(resources, 'Harrowgate Sample.xls'));
    fs.writeFileSync(path.join(resources, 'Tallymark Sample.txt'), csvText(makeList(geo, 1603, 1500, letters)), 'latin1');
    writeDbase(makeList(geo, 1604, 600, letters), path.join(resources, 'Tallymark Sample.dbf'));
}

module.exports = { writeSamples, makeList, rng };
