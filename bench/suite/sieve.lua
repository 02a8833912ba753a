-- Integer array loops: the primes below 1000000, sieved n times.
local size = 1000000
local n = tonumber(arg[1]) or 10
local flags, count = {}, 0
for k = 1, n do
  for i = 0, size - 1 do flags[i] = true end
  count = 0
  for i = 2, size - 1 do
    if flags[i] then
      count = count + 1
      local j = i + i
      while j < size do flags[j] = false; j = j + i end
    end
  end
end
print(string.format("%d", count))
