// Times one place's year of daily prayer times three ways in one run: our native benchmark, the
// praytime package and the adhan package, prints the three side by side, and checks that our texts
// equal praytime's for every day.
//   npm install && node compare.js <build folder>
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const { PrayTime } = require('praytime');
const adhan = require('adhan');

const buildFolder = process.argv[2];
if (!buildFolder) {
  console.error('usage: node compare.js <build folder holding prayer_bench and prayer_year_text>');
  process.exit(2);
}
const find = (name) => {
  for (const folder of ['bench/prayer', 'bench_prayer']) {
    const file = path.join(buildFolder, folder, name);
    try { require('fs').accessSync(file); return file; } catch (e) { /* next */ }
  }
  throw new Error(`${name} not found under ${buildFolder}`);
};
const place = { latitude: -6.2088, longitude: 106.8456, offset: 7, year: 2025 };
const days = [];
for (let d = new Date(Date.UTC(place.year, 0, 1)); d.getUTCFullYear() === place.year; d.setUTCDate(d.getUTCDate() + 1)) {
  days.push([d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]);
}

function praytimeYear() {
  const calculator = new PrayTime('MWL');
  calculator.adjust({ fajr: 19.5, isha: 17.5, maghrib: '0 min', highLats: 'NightMiddle', asr: 'Standard' });
  return days.map((day) => {
    const t = calculator.getTimes(day, [place.latitude, place.longitude], place.offset, 0, '24h');
    return [t.fajr, t.sunrise, t.dhuhr, t.asr, t.sunset, t.maghrib, t.isha].join(',');
  });
}

function adhanYear() {
  const coordinates = new adhan.Coordinates(place.latitude, place.longitude);
  const params = adhan.CalculationMethod.Egyptian();
  params.highLatitudeRule = adhan.HighLatitudeRule.MiddleOfTheNight;
  return days.map((day) => new adhan.PrayerTimes(coordinates, new Date(Date.UTC(day[0], day[1] - 1, day[2])), params));
}

// Milliseconds per year: the best of several rounds, each long enough to time.
function time(fn) {
  let best = Infinity;
  for (let round = 0; round < 5; ++round) {
    let runs = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0;
    while (elapsed < 200) {
      fn();
      ++runs;
      elapsed = Number(process.hrtime.bigint() - start) / 1e6;
    }
    best = Math.min(best, elapsed / runs);
  }
  return best;
}

const praytimeMs = time(praytimeYear);
const adhanMs = time(adhanYear);
const report = JSON.parse(execFileSync(find('prayer_bench'),
  ['--benchmark_filter=BM_YearOfDailyTimesOnePlace', '--benchmark_format=json', '--benchmark_repetitions=5',
   '--benchmark_report_aggregates_only=true'], { encoding: 'utf8' }));
const ours = report.benchmarks.find((b) => b.aggregate_name === 'median');
const oursMs = ours.real_time * ({ ms: 1, us: 1e-3, ns: 1e-6 }[ours.time_unit] || 1);

const native = execFileSync(find('prayer_year_text'),
  [String(place.latitude), String(place.longitude), String(place.offset), String(place.year)], { encoding: 'utf8' })
  .trim().split('\n').map((line) => line.split(' ')[1]);
const reference = praytimeYear();
const differing = reference.filter((text, i) => text !== native[i]).length;

console.log('one place, one year (365 days of seven times), milliseconds:');
console.log(`  native ${oursMs.toFixed(3)}   praytime ${praytimeMs.toFixed(3)}   adhan ${adhanMs.toFixed(3)}`);
console.log(`  native is ${(Math.min(praytimeMs, adhanMs) / oursMs).toFixed(1)} times faster than the faster package`);
console.log(`  days whose texts differ from praytime's: ${differing} of ${reference.length}`);
process.exit(differing === 0 ? 0 : 1);
