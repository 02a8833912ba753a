-- CHAR arrays and hashing: n pseudo-random words made of syllables,
-- counted in an open-addressed hash table of character arrays (byte codes).
local slots, len = 16384, 16
local keys, counts, word = {}, {}, {}
for i = 0, slots * len - 1 do keys[i] = 0 end
for i = 0, slots - 1 do counts[i] = 0 end
for i = 0, len - 1 do word[i] = 0 end
local syll = {}
for i, s in ipairs({"ka", "lo", "mi", "nu", "re", "sa", "to", "vi"}) do
  syll[i - 1] = {s:byte(1), s:byte(2)}
end
local seed, distinct = 42, 0
local function next()
  seed = (seed * 8121 + 28411) % 134456
  return seed
end
local function equal(slot)
  local base, i = slot * len, 0
  while word[i] ~= 0 and keys[base + i] == word[i] do i = i + 1 end
  return keys[base + i] == word[i]
end
local function count()
  local h, i = 0, 0
  while word[i] ~= 0 do h = (h * 31 + word[i]) % 1000003; i = i + 1 end
  h = h % slots
  while counts[h] ~= 0 and not equal(h) do h = (h + 1) % slots end
  if counts[h] == 0 then
    local base = h * len
    i = 0
    repeat keys[base + i] = word[i]; i = i + 1 until word[i - 1] == 0
    distinct = distinct + 1
  end
  counts[h] = counts[h] + 1
end
local n = tonumber(arg[1]) or 300000
for i = 1, n do
  local w = 0
  for k = 0, next() % 4 do
    local s = syll[math.floor(next() / 7) % 8]
    word[w] = s[1]; word[w + 1] = s[2]; w = w + 2
  end
  word[w] = 0
  count()
end
local check = 0
for i = 0, slots - 1 do check = (check * 7 + counts[i]) % 1000003 end
print(string.format("%d %d", distinct, check))
