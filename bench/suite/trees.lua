-- Allocation and collection: complete binary trees built and walked.
local function make(d)
  if d > 0 then return {make(d - 1), make(d - 1)} end
  return {}
end
local function check(t)
  if t[1] == nil then return 1 end
  return 1 + check(t[1]) + check(t[2])
end
local n = tonumber(arg[1]) or 14
local long = make(n)
for d = 4, n, 2 do
  local iters = 1
  for i = d, n - 1 do iters = iters * 2 end
  local sum = 0
  for i = 1, iters do sum = sum + check(make(d)) end
  print(string.format("%d %d %d", iters, d, sum))
end
print(string.format("%d", check(long)))
