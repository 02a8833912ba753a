-- Type-bound procedure dispatch over a heterogeneous list of three kinds
-- of items, walked n times: a method looked up in each item's class.
local Add, Mul, Xor = {}, {}, {}
Add.__index, Mul.__index, Xor.__index = Add, Mul, Xor
function Add:apply(acc) return (acc + self.v) % 1000003 end
function Mul:apply(acc) return acc * self.v % 1000003 end
function Xor:apply(acc) return (acc + self.k * self.v) % 1000003 end
local n = tonumber(arg[1]) or 3000
local list
for i = 1, 1000 do
  local m, p = i % 3
  if m == 0 then p = setmetatable({}, Add)
  elseif m == 1 then p = setmetatable({}, Mul)
  else p = setmetatable({k = i % 10}, Xor) end
  p.v = i % 17 + 1; p.next = list; list = p
end
local acc = 1
for i = 1, n do
  local p = list
  while p do acc = p:apply(acc); p = p.next end
end
print(string.format("%d", acc))
