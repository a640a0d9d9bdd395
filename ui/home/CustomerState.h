#pragma once
// The special-customer icon of the home screen: waiting for the next visit, a visitor
// ringing the bell, or special guests filling the restaurant.
enum class CustomerState { Cooling = 0, Showing = 1, Running = 2 };
// What the visiting special customer offers: one critic to win over, or a crowd to grab.
enum class CustomersType { Solitic = 0, Grab = 1 };
