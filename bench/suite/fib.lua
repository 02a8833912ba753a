-- Recursive calls: fib(n) the slow way.
local function fib(n)
  if n < 2 then return n else return fib(n - 1) + fib(n - 2) end
end
local n = tonumber(arg[1]) or 30
print(string.format("%d", fib(n)))
