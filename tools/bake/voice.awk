# A small cartoon voice: a buzz that follows a pitch contour, shaped by three vowel resonances.
# Prints samples in sox's text format.
#
# usage: awk -v rate=44100 -f voice.awk -- SIZE POINT...
#
# SIZE scales the throat: 1 is a grown-up, 0.7 a child, 1.4 a bear. A POINT is SECONDS:HERTZ:VOWEL,
# and the voice glides from each to the next. The vowel `m` is a hum, and `-` is silence.

function vowel(name, first, second, third, strength) {
  formant[name, 1] = first
  formant[name, 2] = second
  formant[name, 3] = third
  loudness[name] = strength
}

function readPoints(    i, field) {
  for (i = 2; i < ARGC; i++) {
    if (split(ARGV[i], field, ":") != 3 || !(field[3] in loudness)) {
      print "bad voice point '" ARGV[i] "'" >"/dev/stderr"
      exit 1
    }
    points++
    time[points] = field[1]
    pitch[points] = field[2]
    sound[points] = field[3]
  }
}

function blend(from, to, share) {
  return from + (to - from) * share
}

# How strongly the mouth passes a frequency, between two vowels.
function resonance(hertz, from, to, share,    k, centre, offset, sum) {
  for (k = 1; k <= 3; k++) {
    centre = blend(formant[from, k], formant[to, k], share) / size
    offset = (hertz - centre) / (90 + 0.07 * centre)
    sum += 1 / (k * (1 + offset * offset))
  }
  return sum
}

# Weighs the harmonics for this moment, with a constant sum of power so that no pitch booms.
function weighHarmonics(hertz, from, to, share,    h, power) {
  # Silence has no mouth shape of its own.
  if (from == "-") from = to
  if (to == "-") to = from
  harmonics = int(TOP_HERTZ / hertz)
  for (h = 1; h <= harmonics; h++) {
    weight[h] = resonance(h * hertz, from, to, share) / sqrt(h) * (1 - (h * hertz / TOP_HERTZ) ^ 4)
    power += weight[h] ^ 2
  }
  for (h = 1; h <= harmonics; h++) weight[h] /= sqrt(power)
}

function glide(p,    count, n, share, hertz, value, h) {
  count = int((time[p + 1] - time[p]) * rate)
  for (n = 0; n < count; n++) {
    share = (1 - cos(PI * n / count)) / 2
    hertz = blend(pitch[p], pitch[p + 1], share)
    hertz *= 1 + VIBRATO_DEPTH * sin(2 * PI * VIBRATO_HERTZ * written / rate)
    if (n % SAMPLES_PER_SHAPE == 0) weighHarmonics(hertz, sound[p], sound[p + 1], share)
    phase += 2 * PI * hertz / rate
    value = 0
    for (h = 1; h <= harmonics; h++) value += weight[h] * sin(h * phase + h * h)
    value *= blend(loudness[sound[p]], loudness[sound[p + 1]], share)
    printf "%d %.7f\n", written++, 0.03 * value
  }
}

BEGIN {
  PI = atan2(0, -1)
  TOP_HERTZ = 7000
  VIBRATO_HERTZ = 6.5
  VIBRATO_DEPTH = 0.012
  SAMPLES_PER_SHAPE = 16
  vowel("a", 780, 1250, 2700, 1)
  vowel("e", 520, 1900, 2600, 0.9)
  vowel("i", 300, 2300, 3000, 0.7)
  vowel("o", 500, 860, 2500, 0.9)
  vowel("u", 320, 720, 2300, 0.7)
  vowel("m", 240, 300, 1100, 0.4)
  vowel("-", 500, 1500, 2500, 0)

  size = ARGV[1]
  readPoints()
  print "; Sample Rate " rate
  print "; Channels 1"
  for (p = 1; p < points; p++) glide(p)
}
