-- Sorting: quicksort of n pseudo-random integers, then a checksum.
local floor = math.floor
local a = {}
local function quick(lo, hi)
  while lo < hi do
    local p, i, j = a[floor((lo + hi) / 2)], lo, hi
    repeat
      while a[i] < p do i = i + 1 end
      while a[j] > p do j = j - 1 end
      if i <= j then a[i], a[j] = a[j], a[i]; i = i + 1; j = j - 1 end
    until i > j
    if j - lo < hi - i then quick(lo, j); lo = i else quick(i, hi); hi = j end
  end
end
local n = tonumber(arg[1]) or 300000
local seed, check = 7, 0
for i = 0, n - 1 do
  seed = (seed * 8121 + 28411) % 134456
  a[i] = seed * 1000 + i % 1000
end
quick(0, n - 1)
for i = 1, n - 1 do
  if a[i - 1] > a[i] then check = 999999 end
  check = (check + a[i] % 1000 * (i % 7 + 1)) % 1000003
end
print(string.format("%d", check))
